/*
 * Finds the byte position of every field in an item record body by reading it in order with a
 * ByteReader. Each step notes the reader's offset in the layout and then reads or skips that
 * field. The && chain stops at the first field that doesn't fit and reports the reader's failure
 * offset. The caller's layout is written only when the whole walk succeeds. Control bodies may end
 * in unit data of any length, while a menu body must end exactly after its last field.
 */
#include "forms/description/item_walk.h"

#include <string_view>

#include "forms/description/byte_stream.h"

namespace forms {
namespace {

// Both kinds of body skip these first 24 bytes without naming them.
constexpr std::size_t kUnitAndFiveWords = 24;

// The position is noted before the read, so it points at the text's first byte.
bool ZeroText(ByteReader& reader, std::size_t& at, std::size_t& length) {
  at = reader.Offset();
  std::string_view text;
  if (!reader.ReadZeroText(text)) return false;
  length = text.size();
  return true;
}

// The word is only skipped here; its position is all the walk needs.
bool Word(ByteReader& reader, std::size_t& at) {
  at = reader.Offset();
  return reader.Skip(4);
}

}  // namespace

bool WalkControlBody(std::span<const std::uint8_t> body, ControlLayout& out, std::size_t& errorOffset) {
  ByteReader r(body);
  ControlLayout l;
  std::uint32_t count = 0;
  std::span<const std::uint8_t> bytes;
  // The comma expressions note positions before their reads. The child and event counts share one
  // variable, and their sizes are multiplied in size_t, so a large count fails the skip rather
  // than wrapping in 32 bits.
  const bool ok = r.Skip(kUnitAndFiveWords) && ZeroText(r, l.name, l.nameLength) &&
                  ZeroText(r, l.remark, l.remarkLength) && Word(r, l.liveObject) &&
                  (l.geometry = r.Offset(), r.Skip(16)) && Word(r, l.liveCursor) && Word(r, l.parent) &&
                  (l.childCount = r.Offset(), r.ReadU32(count)) && r.Skip(std::size_t{count} * 4) &&
                  (l.cursor = r.Offset(), r.ReadCountedBytes(bytes)) && ZeroText(r, l.tag, l.tagLength) &&
                  Word(r, l.reservedAfterTag) && Word(r, l.state) && Word(r, l.tabOrder) &&
                  (l.eventCount = r.Offset(), r.ReadU32(count)) &&
                  r.Skip(std::size_t{count} * kEventPairSize) &&
                  (l.reservedAfterEvents = r.Offset(), r.Skip(kReservedAfterEventsSize));
  if (!ok) {
    errorOffset = r.FailOffset();
    return false;
  }
  // Whatever is left after the fixed fields is unit data, and it may be empty.
  l.unitData = r.Offset();
  out = l;
  return true;
}

bool WalkMenuBody(std::span<const std::uint8_t> body, MenuLayout& out, std::size_t& errorOffset) {
  ByteReader r(body);
  MenuLayout l;
  const bool ok = r.Skip(kUnitAndFiveWords) && ZeroText(r, l.name, l.nameLength) &&
                  ZeroText(r, l.remark, l.remarkLength) && Word(r, l.shortcut) && Word(r, l.level) &&
                  Word(r, l.flags) && ZeroText(r, l.caption, l.captionLength) && Word(r, l.clickHandler) &&
                  (l.reservedTail = r.Offset(), r.Skip(16));
  if (!ok) {
    errorOffset = r.FailOffset();
    return false;
  }
  // Unlike a control body, a menu body with leftover bytes fails, and the error points at the
  // first extra byte.
  if (!r.AtEnd()) {
    errorOffset = r.Offset();  // bytes after the last field
    return false;
  }
  l.end = r.Offset();
  out = l;
  return true;
}

}  // namespace forms
