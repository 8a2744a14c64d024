#pragma once
// Read-only views of one item record body. A view points into its window's
// item list and stays valid until that list is edited.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "forms/description/form_records.h"
#include "forms/description/ids.h"
#include "forms/description/item_walk.h"

namespace forms {

/// A control record (also the window's own item). Built over a body that
/// walked at load; over anything else every field reads as 0 or empty.
class ControlView {
 public:
  explicit ControlView(std::span<const std::uint8_t> body);

  UnitCode Unit() const;
  /// Another item of the same unit whose event table serves this one; 0 none.
  ItemId EventSourceLink() const;
  std::string_view Name() const;
  std::string_view Remark() const;
  Geometry Bounds() const;
  ItemId Parent() const;
  std::size_t ChildCount() const;
  ItemId ChildAt(std::size_t index) const;
  /// The child list as stored; a Tab's pages are separated by 0 entries.
  std::vector<ItemId> Children() const;
  std::span<const std::uint8_t> Cursor() const;
  std::string_view Tag() const;
  std::uint32_t StateFlags() const;
  std::uint32_t TabOrder() const;
  std::size_t EventCount() const;
  EventPair EventAt(std::size_t index) const;
  std::vector<EventPair> Events() const;
  /// The handler field of the first pair for `event`; nullopt when the
  /// table has no pair for it.
  std::optional<std::int32_t> HandlerFor(std::int32_t event) const;
  /// The unit data: from 20 bytes after the last event pair to the record end.
  std::span<const std::uint8_t> UnitData() const;

  /// The whole body as a record.
  ControlRecord ToRecord() const;

 private:
  std::uint32_t Word(std::size_t pos) const;
  std::string_view TextAt(std::size_t pos, std::size_t length) const;

  std::span<const std::uint8_t> body_;
  ControlLayout layout_;
  bool walked_ = false;
};

/// A menu item record.
class MenuItemView {
 public:
  explicit MenuItemView(std::span<const std::uint8_t> body);

  UnitCode Unit() const;
  std::string_view Name() const;
  std::string_view Remark() const;
  std::uint32_t Shortcut() const;
  std::uint32_t Level() const;
  std::uint32_t Flags() const;
  std::string_view Caption() const;
  std::int32_t ClickHandler() const;

  MenuItemRecord ToRecord() const;

 private:
  std::uint32_t Word(std::size_t pos) const;
  std::string_view TextAt(std::size_t pos, std::size_t length) const;

  std::span<const std::uint8_t> body_;
  MenuLayout layout_;
  bool walked_ = false;
};

/// Splits a Tab's child list into pages at its 0 entries: the ids before the
/// first 0 are page 0, and so on. The 0 entries themselves are not ids.
std::vector<std::vector<ItemId>> SplitTabPages(std::span<const ItemId> children);

}  // namespace forms
