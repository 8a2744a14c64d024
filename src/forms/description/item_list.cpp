/*
 * Checks and edits one window's item list, held as a single owned byte buffer: an id table, an
 * offset table, then length-prefixed record bodies. Parse follows the offset table in order,
 * comparing each stored offset with the position where the previous record ended, and checks each
 * body by walking it as a menu item or a control, depending on its id. Readers find a record
 * through its offset word. Fixed-size edits walk the body again and overwrite words in place.
 * Variable-length edits go through Splice, which resizes the buffer and then corrects the record's
 * length word and every later offset.
 */
#include "forms/description/item_list.h"

#include <algorithm>
#include <limits>

#include "forms/description/byte_stream.h"
#include "forms/description/item_walk.h"

namespace forms {
namespace {

// Record lengths and offsets are stored as 32-bit words, so Splice refuses any result longer than
// this.
constexpr std::uint64_t kMaxListSize = std::numeric_limits<std::uint32_t>::max();

// The stored fields are zero-terminated, so a 0 byte inside the text would end it early on the
// next walk and shift every later field. Only the part before the first 0 is kept.
std::span<const std::uint8_t> TextBytes(std::string_view text) {
  const std::size_t zero = text.find('\0');
  if (zero != std::string_view::npos) text = text.substr(0, zero);
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

// Any value outside the enumerators falls through the switch to "unknown".
const char* FaultText(ItemListFault fault) {
  switch (fault) {
    case ItemListFault::kNone: return "none";
    case ItemListFault::kTablesPastEnd: return "item tables past the end of the list";
    case ItemListFault::kCountMismatch: return "item count not matching the records";
    case ItemListFault::kFirstOffsetNotZero: return "first record offset not 0";
    case ItemListFault::kOffsetPastEnd: return "record offset past the end";
    case ItemListFault::kOffsetOverlaps: return "record offset overlapping the previous record";
    case ItemListFault::kOffsetLeavesGap: return "record offset leaving a gap after the previous record";
    case ItemListFault::kLengthPastEnd: return "record length word past the end";
    case ItemListFault::kBodyPastEnd: return "record body past the end";
    case ItemListFault::kFieldsDoNotFit: return "record fields not fitting its length";
    case ItemListFault::kBytesAfterLastRecord: return "bytes after the last record";
  }
  return "unknown";
}

namespace {

/// Whether `count` records, each a length word and that many bytes, lead
/// from `base` exactly to the end of the list: the count and the records
/// agree, whatever the offset table says.
bool RecordsChainToTheEnd(std::span<const std::uint8_t> all, std::uint64_t base, std::uint32_t count) {
  // Only the length words are followed. For example, with count 2, base 16 and lengths 3 and 5,
  // the position goes 16, 23, 32, which must equal the list size.
  std::uint64_t at = base;
  for (std::uint32_t i = 0; i < count; ++i) {
    // Stops before reading a length word that would pass the end, so a wrong count can't read out
    // of range.
    if (at + 4 > all.size()) return false;
    at += 4ull + LoadU32(all, static_cast<std::size_t>(at));
  }
  return at == all.size();
}

/// Why item `item`'s stored offset is not the `expected` one.
ItemListFault OffsetFault(std::size_t item, std::uint64_t stored, std::uint64_t expected, std::uint64_t recordBytes) {
  // The first item always gets its own fault, since its expected offset is 0. An offset equal to
  // the record area's size also counts as past the end. With expected 10, a stored 6 overlaps and
  // a stored 14 leaves a gap, as long as 14 is below the area's size.
  if (item == 0) return ItemListFault::kFirstOffsetNotZero;
  if (stored >= recordBytes) return ItemListFault::kOffsetPastEnd;
  return stored < expected ? ItemListFault::kOffsetOverlaps : ItemListFault::kOffsetLeavesGap;
}

}  // namespace

std::optional<ItemList> ItemList::Parse(std::vector<std::uint8_t> bytes, std::uint32_t count,
                                        ItemListError& error) {
  // Computed in 64 bits, so even a count of 2^32-1 cannot overflow before it is compared with the
  // size.
  const std::uint64_t base = 8ull * count;
  if (base > bytes.size()) {
    error = {ItemListError::kNoItem, 0, ItemListFault::kTablesPastEnd};
    return std::nullopt;
  }
  std::span<const std::uint8_t> all(bytes);
  std::uint64_t expected = 0;  // offset of the next record, relative to base
  for (std::size_t i = 0; i < count; ++i) {
    // Ids take the first count words and offsets the next count words. Because the tables fit
    // (base is within the size), this load stays in range.
    const std::size_t offsetField = 4 * (count + i);
    const std::uint32_t stored = LoadU32(all, offsetField);
    if (stored != expected) {
      // A first record that is not where the tables end: either its offset
      // is wrong, or the count is, and the tables were read at the wrong
      // places. The records themselves tell which.
      if (i == 0 && !RecordsChainToTheEnd(all, base, count)) {
        error = {ItemListError::kNoItem, 0, ItemListFault::kCountMismatch};
        return std::nullopt;
      }
      // The record area is everything after the tables, which is the range OffsetFault compares
      // the stored offset with.
      error = {i, offsetField, OffsetFault(i, stored, expected, bytes.size() - base)};
      return std::nullopt;
    }
    const std::uint64_t start = base + expected;
    // Written so that nothing can overflow. The next check subtracts only after this one has
    // proved start + 4 fits.
    if (start + 4 > bytes.size()) {
      error = {i, static_cast<std::size_t>(start), ItemListFault::kLengthPastEnd};
      return std::nullopt;
    }
    const std::uint32_t length = LoadU32(all, start);
    if (length > bytes.size() - start - 4) {
      error = {i, static_cast<std::size_t>(start), ItemListFault::kBodyPastEnd};
      return std::nullopt;
    }
    const auto body = all.subspan(start + 4, length);
    std::size_t bodyError = 0;
    // The kind comes from the id table, not the body. Each lambda keeps its own layout type, and
    // the layouts are dropped because only the walk's success matters here.
    const bool walks = IsMenuItemId(LoadU32(all, 4 * i)) ? [&] {
      MenuLayout layout;
      return WalkMenuBody(body, layout, bodyError);
    }() : [&] {
      ControlLayout layout;
      return WalkControlBody(body, layout, bodyError);
    }();
    if (!walks) {
      // The walk reports positions relative to the body, so the body's start is added to turn them
      // into a list offset.
      error = {i, static_cast<std::size_t>(start + 4 + bodyError), ItemListFault::kFieldsDoNotFit};
      return std::nullopt;
    }
    // The next stored offset must equal this exactly, which keeps records end to end with no gaps.
    expected += 4ull + length;
  }
  // With count 0 there is no record to charge, so leftover bytes (a count of 0 over 5 bytes, say)
  // are reported as a count fault.
  if (base + expected != bytes.size()) {
    if (count == 0)
      error = {ItemListError::kNoItem, 0, ItemListFault::kCountMismatch};
    else
      error = {count - 1u, static_cast<std::size_t>(base + expected), ItemListFault::kBytesAfterLastRecord};
    return std::nullopt;
  }
  // The buffer moves in only after every check has passed, so a failed parse leaves nothing
  // behind.
  ItemList list;
  list.bytes_ = std::move(bytes);
  list.count_ = count;
  return list;
}

// An index out of range yields 0 rather than reading past the id table.
ItemId ItemList::IdAt(std::size_t index) const { return index < count_ ? LoadU32(bytes_, 4 * index) : 0; }

// Returns the lowest matching index, so when ids repeat, the later duplicates are never found.
std::optional<std::size_t> ItemList::Find(ItemId id) const {
  if (count_ > 0 && IdAt(0) == id) return 0;
  for (std::size_t i = 1; i < count_; ++i)
    if (IdAt(i) == id) return i;
  return std::nullopt;
}

// Precondition: index < count_. The offset table is trusted here because Parse proved it and
// Splice keeps it in step.
std::size_t ItemList::RecordStart(std::size_t index) const {
  return RecordsBase() + LoadU32(bytes_, 4 * (count_ + index));
}

// An index out of range yields an empty span, so views built from it hold no bytes.
std::span<const std::uint8_t> ItemList::Body(std::size_t index) const {
  if (index >= count_) return {};
  const std::size_t start = RecordStart(index);
  return std::span<const std::uint8_t>(bytes_).subspan(start + 4, LoadU32(bytes_, start));
}

std::span<std::uint8_t> ItemList::MutableBody(std::size_t index) {
  if (index >= count_) return {};
  const std::size_t start = RecordStart(index);
  return std::span<std::uint8_t>(bytes_).subspan(start + 4, LoadU32(bytes_, start));
}

// Both kinds of body start with the unit word, so there is no need to check the kind first.
UnitCode ItemList::UnitAt(std::size_t index) const { return LoadU32(Body(index), 0); }

// The kind is chosen by id, as Parse did. The view is converted into an owned record.
ItemRecord ItemList::Record(std::size_t index) const {
  ItemRecord item;
  item.id = IdAt(index);
  if (IsMenuItem(index))
    item.body = MenuItem(index).ToRecord();
  else
    item.body = Control(index).ToRecord();
  return item;
}

bool ItemList::Splice(std::size_t index, std::size_t at, std::size_t oldLength,
                      std::span<const std::uint8_t> replacementView) {
  // The replacement may be a view into this very buffer: copy it first.
  const std::vector<std::uint8_t> replacement(replacementView.begin(), replacementView.end());
  const std::size_t start = RecordStart(index);
  const std::size_t bodyLength = LoadU32(bytes_, start);
  // Written as two comparisons so that at + oldLength can never overflow.
  if (at > bodyLength || oldLength > bodyLength - at) return false;
  // New sizes are computed in 64 bits before the 32-bit limit is checked. For example, a 30-byte
  // body with 4 bytes at 10 replaced by 7 becomes 33, and the list grows by 3.
  const std::uint64_t newBody = std::uint64_t{bodyLength} - oldLength + replacement.size();
  const std::uint64_t newList = std::uint64_t{bytes_.size()} - oldLength + replacement.size();
  if (newBody > kMaxListSize || newList > kMaxListSize) return false;

  // The overlapping part is overwritten in place, then only the difference is inserted or erased.
  // Replacing 4 bytes by 7 copies 4 and inserts 3; replacing 4 by 1 copies 1 and erases 3.
  const auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(start + 4 + at);
  const std::size_t common = std::min(oldLength, replacement.size());
  std::copy_n(replacement.begin(), common, first);
  if (replacement.size() > oldLength)
    bytes_.insert(first + static_cast<std::ptrdiff_t>(common), replacement.begin() + common, replacement.end());
  else
    bytes_.erase(first + static_cast<std::ptrdiff_t>(common), first + static_cast<std::ptrdiff_t>(oldLength));

  // This runs after the buffer changes, but start itself does not move, since only bytes after the
  // length word shift.
  StoreU32(bytes_, start, static_cast<std::uint32_t>(newBody));
  // A shrink by 3 gives 2^32-3, and adding that to each 32-bit offset moves it down by 3.
  const std::uint32_t delta = static_cast<std::uint32_t>(replacement.size() - oldLength);  // modulo 2^32
  // Only later records move. This record's own offset, the earlier offsets and the id table all
  // stay as they are.
  for (std::size_t later = index + 1; later < count_; ++later) {
    const std::size_t field = 4 * (count_ + later);
    StoreU32(bytes_, field, LoadU32(bytes_, field) + delta);
  }
  return true;
}

// Geometry has a fixed size, so no splice is needed. Each value is stored as its 32-bit
// two's-complement bits, which Bounds reads back as signed.
bool ItemList::SetBounds(std::size_t index, const Geometry& bounds) {
  if (index >= count_ || IsMenuItem(index)) return false;
  ControlLayout layout;
  std::size_t error = 0;
  auto body = MutableBody(index);
  // The body is walked on every edit because layouts are not kept, and an earlier splice may have
  // moved the fields.
  if (!WalkControlBody(body, layout, error)) return false;
  StoreU32(body, layout.geometry, static_cast<std::uint32_t>(bounds.left));
  StoreU32(body, layout.geometry + 4, static_cast<std::uint32_t>(bounds.top));
  StoreU32(body, layout.geometry + 8, static_cast<std::uint32_t>(bounds.width));
  StoreU32(body, layout.geometry + 12, static_cast<std::uint32_t>(bounds.height));
  return true;
}

bool ItemList::SetStateFlags(std::size_t index, std::uint32_t flags) {
  if (index >= count_ || IsMenuItem(index)) return false;
  ControlLayout layout;
  std::size_t error = 0;
  auto body = MutableBody(index);
  if (!WalkControlBody(body, layout, error)) return false;
  // The state word has a fixed size, so it is written in place with no length changes.
  StoreU32(body, layout.state, flags);
  return true;
}

bool ItemList::ReplaceTag(std::size_t index, std::string_view tag) {
  if (index >= count_ || IsMenuItem(index)) return false;
  ControlLayout layout;
  std::size_t error = 0;
  if (!WalkControlBody(Body(index), layout, error)) return false;
  // Only the tagLength bytes the walk measured are replaced. The walk ran over a read-only view,
  // and Splice copies the replacement before it touches the buffer.
  return Splice(index, layout.tag, layout.tagLength, TextBytes(tag));
}

bool ItemList::ReplaceCursor(std::size_t index, std::span<const std::uint8_t> cursor) {
  if (index >= count_ || IsMenuItem(index)) return false;
  ControlLayout layout;
  std::size_t error = 0;
  if (!WalkControlBody(Body(index), layout, error)) return false;
  ByteWriter counted;
  counted.CountedBytes(cursor);
  // The whole old field, its length word and its bytes, is replaced by the writer's encoding of
  // the cursor. A stored count of 10 means 14 bytes are replaced.
  return Splice(index, layout.cursor, 4 + std::size_t{LoadU32(Body(index), layout.cursor)}, counted.Data());
}

bool ItemList::SetMenuFlags(std::size_t index, std::uint32_t flags) {
  // The kind test is the reverse of the control edits: only a menu item id is accepted.
  if (index >= count_ || !IsMenuItem(index)) return false;
  MenuLayout layout;
  std::size_t error = 0;
  auto body = MutableBody(index);
  if (!WalkMenuBody(body, layout, error)) return false;
  StoreU32(body, layout.flags, flags);
  return true;
}

bool ItemList::ReplaceMenuCaption(std::size_t index, std::string_view caption) {
  if (index >= count_ || !IsMenuItem(index)) return false;
  MenuLayout layout;
  std::size_t error = 0;
  if (!WalkMenuBody(Body(index), layout, error)) return false;
  // This is the same pattern as ReplaceTag, applied to the caption the menu walk measured.
  return Splice(index, layout.caption, layout.captionLength, TextBytes(caption));
}

// Calling this again adds 1 again. Bodies that do not walk are skipped without an error.
void ItemList::RelocateHandlers() {
  for (std::size_t i = 0; i < count_; ++i) {
    auto body = MutableBody(i);
    std::size_t error = 0;
    if (IsMenuItem(i)) {
      MenuLayout layout;
      if (WalkMenuBody(body, layout, error))
        StoreU32(body, layout.clickHandler, LoadU32(body, layout.clickHandler) + 1u);
      continue;
    }
    ControlLayout layout;
    if (!WalkControlBody(body, layout, error)) continue;
    const std::uint32_t pairs = LoadU32(body, layout.eventCount);
    for (std::uint32_t k = 0; k < pairs; ++k) {
      // Skips the count word and k pairs of 8 bytes, then the pair's event word, so only the
      // handler word changes. For k = 2 that is eventCount + 24.
      const std::size_t handler = layout.eventCount + 4 + kEventPairSize * k + 4;
      StoreU32(body, handler, LoadU32(body, handler) + 1u);
    }
  }
}

}  // namespace forms
