#pragma once
// The HyperLinker unit ("超级链接框"): a painted link that opens its
// target (a web address, or "mailto:" and a mail address) on a left press.

#include "forms/units/unit.h"

namespace forms {

namespace linkprop {
inline constexpr int kCaption = 8;
inline constexpr int kOpenWebAddress = 9;  // non-zero: the target is the web address
inline constexpr int kMailAddress = 10;
inline constexpr int kWebAddress = 11;
inline constexpr int kNormalColour = 12;
inline constexpr int kHoverColour = 13;
inline constexpr int kVisitedColour = 14;
inline constexpr int kBackground = 15;
inline constexpr int kUnknown16 = 16;
inline constexpr int kFont = 17;
}  // namespace linkprop

extern const UnitDescriptor kHyperLinkerDescriptor;

/// The address a HyperLinker with these stored texts opens (empty: none).
std::string HyperLinkTarget(bool openWebAddress, const std::string& mailAddress, const std::string& webAddress);

}  // namespace forms
