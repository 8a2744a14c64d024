#pragma once
// The menu shortcut table: a menu item stores an index 1..76 into it.

#include <cstdint>
#include <optional>
#include <string_view>

namespace forms {

/// Virtual key codes, numbered as the keyboard layer of the platform counts
/// them: letters are their upper-case ASCII codes.
namespace vkey {
inline constexpr std::uint16_t kA = 'A';
inline constexpr std::uint16_t kZ = 'Z';
inline constexpr std::uint16_t kInsert = 0x2D;
inline constexpr std::uint16_t kDelete = 0x2E;
inline constexpr std::uint16_t kF1 = 0x70;
inline constexpr std::uint16_t kF12 = 0x7B;
}  // namespace vkey

struct Shortcut {
  std::string_view name;  // as shown in the menu: "Ctrl+F5", "Shift+F12", "Ins"
  std::uint16_t key = 0;  // a vkey code
  bool ctrl = false;
  bool shift = false;
  friend bool operator==(const Shortcut&, const Shortcut&) = default;
};

inline constexpr std::uint32_t kShortcutCount = 76;

/// The entry for a stored shortcut index; nullopt for 0 (none) and for any
/// index past the table.
std::optional<Shortcut> FindShortcut(std::uint32_t index);

}  // namespace forms
