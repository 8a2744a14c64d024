#pragma once
// The form block as plain records: what the form compiler builds and the
// writer turns into bytes, and what the reader gives back for one item.
// Texts are GBK byte strings.

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "forms/description/ids.h"

namespace forms {

/// One entry of an item's event table: event number (>= 0 the unit's own,
/// < 0 the common events) and handler reference (a position in the
/// application's handler table as stored; kNoHandlerOffset for none).
struct EventPair {
  std::int32_t event = 0;
  std::int32_t handler = kNoHandlerOffset;
  friend bool operator==(const EventPair&, const EventPair&) = default;
};

/// Left, top, width, height in pixels.
struct Geometry {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  friend bool operator==(const Geometry&, const Geometry&) = default;
};

/// Body of a control record; the window's own item uses it too.
struct ControlRecord {
  UnitCode unit = 0;
  ItemId eventSourceLink = 0;                      // 0: the item's own event table
  std::array<std::uint32_t, 4> reservedAfterLink{};
  std::string name;                                // designer name, "编辑框28"
  std::string remark;
  std::uint32_t liveObjectSlot = 0;                // 0 when stored
  Geometry geometry;
  std::uint32_t liveCursorSlot = 0;                // 0 when stored
  ItemId parent = 0;                               // 0: directly on the window
  std::vector<ItemId> children;                    // a Tab's pages are split by 0 entries
  std::vector<std::uint8_t> cursor;                // counted bytes (common property 7)
  std::string tag;                                 // common property 4
  std::uint32_t reservedAfterTag = 0;
  std::uint32_t stateFlags = 0;                    // state::kVisible, kDisabled, kTabStop
  std::uint32_t tabOrder = 0;
  std::vector<EventPair> events;
  std::array<std::uint32_t, 5> reservedAfterEvents{};
  std::vector<std::uint8_t> unitData;              // empty: the unit keeps its defaults
  friend bool operator==(const ControlRecord&, const ControlRecord&) = default;
};

/// Body of a menu item record.
struct MenuItemRecord {
  UnitCode unit = unit::kMenu;
  std::array<std::uint32_t, 5> reservedAfterUnit{};
  std::string name;
  std::string remark;
  std::uint32_t shortcut = 0;   // 0 none, 1..76 the shortcut table
  std::uint32_t level = 0;      // 0 menu bar entry, 1 its popup's item, ...
  std::uint32_t flags = 0;      // menuflag::kHidden, kDisabled, kChecked
  std::string caption;          // "-" makes a separator
  std::int32_t clickHandler = kNoHandlerOffset;
  std::array<std::uint32_t, 4> reservedTail{};
  friend bool operator==(const MenuItemRecord&, const MenuItemRecord&) = default;
};

/// An item: its id and body. A menu item id (IsMenuItemId) takes a
/// MenuItemRecord body, every other id a ControlRecord body.
struct ItemRecord {
  ItemId id = 0;
  std::variant<ControlRecord, MenuItemRecord> body;
  friend bool operator==(const ItemRecord&, const ItemRecord&) = default;
};

/// A window: item 0 is the window's own item, then controls, then the
/// menu items as one run in menu order.
struct WindowRecord {
  WindowId id = 0;
  std::uint32_t reservedA = 0;
  std::uint32_t reservedB = 0;
  std::string text1;
  std::string text2;
  std::vector<ItemRecord> items;
  friend bool operator==(const WindowRecord&, const WindowRecord&) = default;
};

}  // namespace forms
