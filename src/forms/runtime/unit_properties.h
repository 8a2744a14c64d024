#pragma once
// Unit property indices the runtime itself reads or writes.

namespace forms {

namespace windowprop {
inline constexpr int kStartPosition = 18;  // 0 stored place, 1 centred, 2 minimized, 3 maximized
inline constexpr int kCentred = 1;
}  // namespace windowprop

namespace tabprop {
inline constexpr int kCurrentPage = 12;
}  // namespace tabprop

namespace menuprop {
inline constexpr int kCaption = 0;
inline constexpr int kChecked = 1;
inline constexpr int kDisabled = 2;
inline constexpr int kVisible = 3;
}  // namespace menuprop

/// Menu command ids: 20000 + the item's position in the menu run.
inline constexpr int kFirstMenuCommand = 20000;
inline constexpr int kLastMenuCommand = 57599;
/// Control ids: 100, 110, 120, ... in creation order.
inline constexpr int kFirstControlId = 100;
inline constexpr int kControlIdStep = 10;

}  // namespace forms
