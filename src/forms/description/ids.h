#pragma once
// Identifiers of windows, items and unit kinds in the form block.

#include <cstdint>

namespace forms {

using WindowId = std::uint32_t;
using ItemId = std::uint32_t;
using UnitCode = std::uint32_t;

/// Valid when the low 24 bits and bits 24-27 are both non-zero.
constexpr bool IsValidId(std::uint32_t id) { return (id & 0x00FFFFFFu) != 0 && (id & 0x0F000000u) != 0; }

/// Item kinds, bits 28-31 of an item id.
enum class ItemKind : std::uint32_t { Window = 0, Control = 1, MenuItem = 2 };
constexpr ItemKind KindOf(ItemId id) { return ItemKind(id >> 28); }
constexpr bool IsMenuItemId(ItemId id) { return ((id >> 24) & 0xF) == 6 && (id >> 28) == 2; }

/// Unit codes: library 1 in the high half, the unit index in the low half.
constexpr UnitCode MakeUnitCode(std::uint16_t index) { return 0x00010000u | index; }
namespace unit {
inline constexpr UnitCode kWindow = MakeUnitCode(1);
inline constexpr UnitCode kMenu = MakeUnitCode(3);
inline constexpr UnitCode kEditBox = MakeUnitCode(5);
inline constexpr UnitCode kPicBox = MakeUnitCode(6);
inline constexpr UnitCode kGroupBox = MakeUnitCode(9);
inline constexpr UnitCode kLabel = MakeUnitCode(10);
inline constexpr UnitCode kButton = MakeUnitCode(11);
inline constexpr UnitCode kRadioBox = MakeUnitCode(13);
inline constexpr UnitCode kComboBox = MakeUnitCode(14);
inline constexpr UnitCode kTab = MakeUnitCode(21);
inline constexpr UnitCode kHyperLinker = MakeUnitCode(29);
inline constexpr UnitCode kTimer = MakeUnitCode(32);
}  // namespace unit

/// State flag bits of an item record.
namespace state {
inline constexpr std::uint32_t kVisible = 0x1;
inline constexpr std::uint32_t kDisabled = 0x2;
inline constexpr std::uint32_t kTabStop = 0x4;
}  // namespace state

/// Flag bits of a menu item record.
namespace menuflag {
inline constexpr std::uint32_t kHidden = 0x1;
inline constexpr std::uint32_t kDisabled = 0x2;
inline constexpr std::uint32_t kChecked = 0x4;
}  // namespace menuflag

/// A handler reference as stored: an offset into the handler table, -1 none.
inline constexpr std::int32_t kNoHandlerOffset = -1;

}  // namespace forms
