#pragma once
// The item list of one window: an owned, editable buffer of variable-length
// records (M ids, M offsets relative to byte 8 x M, then per item a u32 body
// length and the body, end to end in item order).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "forms/description/form_records.h"
#include "forms/description/ids.h"
#include "forms/description/item_views.h"

namespace forms {

/// Why an item list failed its check.
enum class ItemListFault {
  kNone,
  // The window's item count is at fault, no item is.
  kTablesPastEnd,        // the count's id and offset tables pass the end of the list
  kCountMismatch,        // the records do not chain from the tables' end to the list's end
  // An item's record is at fault.
  kFirstOffsetNotZero,   // the first record does not start right after the tables
  kOffsetPastEnd,        // a record offset points past the end of the list
  kOffsetOverlaps,       // a record offset points into the previous record
  kOffsetLeavesGap,      // a record offset leaves bytes unused after the previous record
  kLengthPastEnd,        // the record's length word is cut off by the list's end
  kBodyPastEnd,          // the record's length runs past the list's end
  kFieldsDoNotFit,       // the record's fields run past its length, or stop short of it
  kBytesAfterLastRecord, // the list goes on after the last record (charged to it)
};

/// The reason in words (ASCII), for diagnostics: "record offset past the end".
const char* FaultText(ItemListFault fault);

/// Where an item list failed its check, and why.
struct ItemListError {
  static constexpr std::size_t kNoItem = static_cast<std::size_t>(-1);
  std::size_t item = kNoItem;  // index of the item whose record is at fault
  std::size_t offset = 0;      // byte offset within the list (count faults: 0)
  ItemListFault fault = ItemListFault::kNone;
  /// The window's item count, not any one record, is wrong.
  bool CountFault() const { return item == kNoItem; }
};

class ItemList {
 public:
  ItemList() = default;

  /// Checks the list completely: the tables fit, every offset points at the
  /// record that follows the previous one, every record fits and walks by
  /// its kind, and the last one ends at the end of the list. Nothing is
  /// kept unless the whole list passes.
  static std::optional<ItemList> Parse(std::vector<std::uint8_t> bytes, std::uint32_t count,
                                       ItemListError& error);

  std::size_t Count() const { return count_; }
  ItemId IdAt(std::size_t index) const;
  /// Item 0 is compared first, then the list is searched from the start.
  std::optional<std::size_t> Find(ItemId id) const;
  bool IsMenuItem(std::size_t index) const { return IsMenuItemId(IdAt(index)); }
  /// The record body of an item (without its length word).
  std::span<const std::uint8_t> Body(std::size_t index) const;
  UnitCode UnitAt(std::size_t index) const;

  /// Views stay valid until the list is edited.
  ControlView Control(std::size_t index) const { return ControlView(Body(index)); }
  MenuItemView MenuItem(std::size_t index) const { return MenuItemView(Body(index)); }
  ItemRecord Record(std::size_t index) const;

  // ---- Edits in place. Fixed-size fields are overwritten; a variable-length
  // field moves the record's length, the later records and their offsets by
  // the difference. An index of the wrong kind or out of range is ignored
  // (false).
  bool SetBounds(std::size_t index, const Geometry& bounds);
  bool SetStateFlags(std::size_t index, std::uint32_t flags);
  /// Text up to its first 0 byte.
  bool ReplaceTag(std::size_t index, std::string_view tag);
  bool ReplaceCursor(std::size_t index, std::span<const std::uint8_t> cursor);
  bool SetMenuFlags(std::size_t index, std::uint32_t flags);
  bool ReplaceMenuCaption(std::size_t index, std::string_view caption);

  /// Every handler field: stored + 1 in 32-bit arithmetic, so -1 (none)
  /// becomes 0 and position k becomes k + 1. The form block calls this once.
  void RelocateHandlers();

  /// The list bytes as they stand.
  std::span<const std::uint8_t> Bytes() const { return bytes_; }

 private:
  std::size_t RecordsBase() const { return 8 * count_; }
  /// Position of the record's length word in the list.
  std::size_t RecordStart(std::size_t index) const;
  std::span<std::uint8_t> MutableBody(std::size_t index);
  /// Replaces `oldLength` bytes at `at` within the body by `replacement`.
  bool Splice(std::size_t index, std::size_t at, std::size_t oldLength, std::span<const std::uint8_t> replacement);

  std::vector<std::uint8_t> bytes_;
  std::size_t count_ = 0;
};

}  // namespace forms
