#pragma once
// EditBox input modes: which typed characters a box accepts, and how it
// rewrites its content when it loses the focus.

#include <cstdint>
#include <optional>
#include <string>

namespace forms {

namespace inputmode {
inline constexpr int kAny = 0;
inline constexpr int kReadOnly = 1;
inline constexpr int kPassword = 2;
inline constexpr int kSignedDigits = 3;
inline constexpr int kDecimalKeys = 4;
inline constexpr int kByte = 5;
inline constexpr int kShort = 6;
inline constexpr int kInt = 7;
inline constexpr int kLong = 8;
inline constexpr int kSingle = 9;
inline constexpr int kDouble = 10;
inline constexpr int kDateTime = 11;
}  // namespace inputmode

/// Whether a box in `mode` takes the typed character (GBK code). Control
/// characters below 32 always pass; unknown modes accept everything.
bool InputModeAccepts(int mode, std::uint32_t charCode);

/// The content a box in `mode` shows after losing the focus, or null when
/// it stays as it is (modes 0-4, or the rewrite gives the same text).
/// Modes 5-10 read the text as a number (full-width digits fold to ASCII)
/// and write it back clamped to the mode's range, "0" becoming empty;
/// mode 11 reads a date-time and writes its text, unreadable or zero giving
/// empty.
std::optional<std::string> InputModeRewrite(int mode, const std::string& gbkText);

/// Reads a date-time from a GBK text: year, month and day (with optional
/// hour, minute, second) as numbers separated by anything else, e.g.
/// "2014年5月6日13时5分", "2014-05-06 13:05:00", "2014/5/6"; or a time of
/// day alone ("13:05", "13时5分"). Null when unreadable.
std::optional<double> ReadDateTimeText(const std::string& gbkText);

}  // namespace forms
