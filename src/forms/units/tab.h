#pragma once
// The Tab unit ("选择夹"): page tabs over a container whose controls the
// runtime shows page by page. Events: 0 clicked, 1 changing (a handler
// returning 0 refuses), 2 changed (then the runtime applies the page).

#include "forms/units/unit.h"

namespace forms {

namespace tabprop {
inline constexpr int kUnknown8 = 8;
inline constexpr int kUnknown9 = 9;
inline constexpr int kUnknown10 = 10;
inline constexpr int kPageCaptions = 11;
inline constexpr int kCurrentPage = 12;
inline constexpr int kUnknown13 = 13;
inline constexpr int kUnknown14 = 14;
inline constexpr int kBackground = 15;
}  // namespace tabprop

namespace tabevent {
inline constexpr int kClicked = 0;
inline constexpr int kChanging = 1;
inline constexpr int kChanged = 2;
}  // namespace tabevent

extern const UnitDescriptor kTabDescriptor;

}  // namespace forms
