/*
 * Encodes records into the byte layout that ParseFormBlock reads back. Fields go out in
 * declaration order through ByteWriter, each item body is length-counted, and a window's item list
 * is an id array, an offset array, then the records end to end. WriteFormBlock writes the window
 * table with zero placeholders, then each window's fields, item count and counted item list.
 */
#include "forms/description/form_writer.h"

#include "forms/description/byte_stream.h"

namespace forms {
namespace {

std::span<const std::uint8_t> AsBytes(const std::vector<std::uint8_t>& bytes) { return bytes; }

}  // namespace

std::vector<std::uint8_t> EncodeControlBody(const ControlRecord& r) {
  ByteWriter w;
  w.U32(r.unit);
  w.U32(r.eventSourceLink);
  for (std::uint32_t word : r.reservedAfterLink) w.U32(word);
  w.ZeroText(r.name);
  w.ZeroText(r.remark);
  w.U32(r.liveObjectSlot);
  w.I32(r.geometry.left);
  w.I32(r.geometry.top);
  w.I32(r.geometry.width);
  w.I32(r.geometry.height);
  w.U32(r.liveCursorSlot);
  w.U32(r.parent);
  // Children and events carry a count; the reserved arrays are fixed length and have none.
  w.U32(static_cast<std::uint32_t>(r.children.size()));
  for (ItemId child : r.children) w.U32(child);
  w.CountedBytes(AsBytes(r.cursor));
  w.ZeroText(r.tag);
  w.U32(r.reservedAfterTag);
  w.U32(r.stateFlags);
  w.U32(r.tabOrder);
  w.U32(static_cast<std::uint32_t>(r.events.size()));
  for (const EventPair& pair : r.events) {
    w.I32(pair.event);
    w.I32(pair.handler);
  }
  for (std::uint32_t word : r.reservedAfterEvents) w.U32(word);
  // Written raw with no length: it runs to the end of the body, whose own counted length bounds
  // it.
  w.Bytes(AsBytes(r.unitData));
  return w.Take();
}

std::vector<std::uint8_t> EncodeMenuItemBody(const MenuItemRecord& r) {
  ByteWriter w;
  w.U32(r.unit);
  for (std::uint32_t word : r.reservedAfterUnit) w.U32(word);
  w.ZeroText(r.name);
  w.ZeroText(r.remark);
  w.U32(r.shortcut);
  w.U32(r.level);
  w.U32(r.flags);
  w.ZeroText(r.caption);
  w.I32(r.clickHandler);
  for (std::uint32_t word : r.reservedTail) w.U32(word);
  return w.Take();
}

std::vector<std::uint8_t> EncodeItemBody(const ItemRecord& item) {
  // The body kind follows the variant's type, not the item id.
  if (const auto* menu = std::get_if<MenuItemRecord>(&item.body)) return EncodeMenuItemBody(*menu);
  return EncodeControlBody(std::get<ControlRecord>(item.body));
}

std::vector<std::uint8_t> EncodeItemList(std::span<const ItemRecord> items) {
  ByteWriter records;
  std::vector<std::uint32_t> offsets;
  offsets.reserve(items.size());
  for (const ItemRecord& item : items) {
    // Offsets count from the start of the records area, including each body's four-byte length:
    // bodies of 10 and 6 bytes get offsets 0 and 14.
    offsets.push_back(static_cast<std::uint32_t>(records.Size()));
    const std::vector<std::uint8_t> body = EncodeItemBody(item);
    records.CountedBytes(body);
  }
  ByteWriter list;
  // Ids and offsets are each as long as the item list and carry no count, so the reader needs the
  // item count stored beside the list.
  for (const ItemRecord& item : items) list.U32(item.id);
  for (std::uint32_t offset : offsets) list.U32(offset);
  list.Bytes(records.Data());
  return list.Take();
}

std::vector<std::uint8_t> WriteFormBlock(std::span<const WindowRecord> windows) {
  ByteWriter w;
  // Eight bytes per window: three windows give 24, which the parser divides back by 8.
  w.U32(static_cast<std::uint32_t>(8 * windows.size()));
  for (const WindowRecord& window : windows) w.U32(window.id);
  for (std::size_t i = 0; i < windows.size(); ++i) w.U32(0);
  for (const WindowRecord& window : windows) {
    w.U32(window.reservedA);
    w.U32(window.reservedB);
    w.CountedText(window.text1);
    w.CountedText(window.text2);
    w.U32(static_cast<std::uint32_t>(window.items.size()));
    w.CountedBytes(EncodeItemList(window.items));
  }
  return w.Take();
}

}  // namespace forms
