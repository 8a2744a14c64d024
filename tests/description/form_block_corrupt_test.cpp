// Damaged blocks: each row is refused by the parser for the reason the row
// expects, which it reports by window, item, message and byte offset.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "forms/description/byte_stream.h"
#include "forms/description/form_block.h"
#include "forms/description/form_writer.h"
#include "forms/description/item_walk.h"
#include "test_blocks.h"

namespace forms {
namespace {

using namespace forms::test;
using Bytes = std::vector<std::uint8_t>;

// One window whose item list is given raw, with the given item count.
Bytes BlockFromList(const Bytes& list, std::uint32_t count) {
  ByteWriter w;
  w.U32(8);
  w.U32(kMainWindow);
  w.U32(0);
  w.U32(0);  // reserved A
  w.U32(0);  // reserved B
  w.CountedText("");
  w.CountedText("");
  w.U32(count);
  w.CountedBytes(list);
  return w.Take();
}

Bytes MainList() { return EncodeItemList(MainWindowRecord().items); }
constexpr std::uint32_t kMainCount = 8;
constexpr std::size_t kRecords = 8 * kMainCount;  // start of the records in the list

std::size_t RecordStart(const Bytes& list, std::size_t item) {
  return kRecords + LoadU32(list, 4 * (kMainCount + item));
}

// Where the list of a BlockFromList block starts: after the window table (12),
// reserved words (8), two empty texts (8), the count (4) and the list length (4).
constexpr std::size_t kListStart = 36;

ControlLayout LayoutOf(const Bytes& list, std::size_t item) {
  const std::size_t start = RecordStart(list, item);
  ControlLayout layout;
  std::size_t error = 0;
  EXPECT_TRUE(WalkControlBody(std::span(list).subspan(start + 4, LoadU32(list, start)), layout, error));
  return layout;
}

// The list with one word of an item's record body overwritten.
Bytes PatchBody(std::size_t item, std::size_t ControlLayout::*field, std::uint32_t value) {
  Bytes list = MainList();
  const std::size_t at = RecordStart(list, item) + 4 + LayoutOf(list, item).*field;
  StoreU32(list, at, value);
  return BlockFromList(list, kMainCount);
}

Bytes PatchList(std::size_t at, std::uint32_t value) {
  Bytes list = MainList();
  StoreU32(list, at, value);
  return BlockFromList(list, kMainCount);
}

Bytes PatchBlock(std::size_t at, std::uint32_t value) {
  Bytes block = SampleBlock();
  StoreU32(block, at, value);
  return block;
}

Bytes Cut(Bytes bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

Bytes Append(Bytes bytes, std::uint8_t extra) {
  bytes.push_back(extra);
  return bytes;
}

// A one-item list whose single record body is given raw.
Bytes SingleRecord(ItemId id, const Bytes& body) {
  ByteWriter w;
  w.U32(id);
  w.U32(0);
  w.CountedBytes(body);
  return BlockFromList(w.Take(), 1);
}

// A one-item list with the item's id and offset, then two bytes where its
// record's length word should be.
Bytes LengthWordCutOff() {
  ByteWriter w;
  w.U32(kMenuExit);
  w.U32(0);
  Bytes list = w.Take();
  list.insert(list.end(), {1, 2});
  return BlockFromList(list, 1);
}

Bytes WithExtraByte(Bytes body) {
  body.push_back(0);
  return body;
}

// Where window `index` of the sample block starts: after the window table (a
// length word and two words per window) and the records before it, each as
// long as the block the writer makes of that window alone, less its table.
std::size_t SampleWindowStart(std::size_t index) {
  const std::vector<WindowRecord> windows = SampleWindows();
  std::size_t at = 4 + 8 * windows.size();
  for (std::size_t w = 0; w < index; ++w) at += WriteFormBlock(std::span(&windows[w], 1)).size() - 12;
  return at;
}

// Where the item list's length word of sample window `index` lies: after the
// two reserved words, the two counted texts and the item count.
std::size_t SampleListLengthAt(std::size_t index) {
  const WindowRecord window = SampleWindows()[index];
  return SampleWindowStart(index) + 8 + (4 + window.text1.size()) + (4 + window.text2.size()) + 4;
}

// Where a field of an item's record body lies in a BlockFromList block.
std::size_t BodyFieldAt(const Bytes& list, std::size_t item, std::size_t field) {
  return kListStart + RecordStart(list, item) + 4 + field;
}

// The record body of a SingleRecord block: after its id, offset and length.
constexpr std::size_t kSingleBodyStart = kListStart + 12;

MenuLayout MenuLayoutOf(const Bytes& body) {
  MenuLayout layout;
  std::size_t error = 0;
  EXPECT_TRUE(WalkMenuBody(body, layout, error));
  return layout;
}

constexpr std::size_t kNone = FormBlockError::kNone;

struct CorruptCase {
  const char* name;
  Bytes bytes;
  // The refusal expected.
  std::size_t window;  // kNone outside every window record
  std::size_t item;    // kNone outside every item record
  std::string what;
  std::size_t offset;     // from the block start
  ItemListFault reason;   // item list errors: why
};

std::vector<CorruptCase> CorruptCases() {
  const Bytes sample = SampleBlock();
  const Bytes list = MainList();
  const Bytes menuBody = EncodeMenuItemBody(MakeMenuItem("x", 0, 0));
  // Reported by the window table, the window record and the item list.
  const std::string table = "window table length", record = "window record", items = "item list";
  using F = ItemListFault;
  // A window's item count is read from the four bytes before the list's length word.
  constexpr std::size_t countAt = kListStart - 8;
  return {
      // The table's length word itself is missing.
      {"empty input", {}, kNone, kNone, table, 0, F::kNone},
      // Sixteen bytes of table announced, two left.
      {"truncated window table", Cut(sample, 6), kNone, kNone, table, 4, F::kNone},
      {"window table length not 8 per window", PatchBlock(0, 12), kNone, kNone, table, 4, F::kNone},
      {"window table longer than the block", PatchBlock(0, 0x1000), kNone, kNone, table, 4, F::kNone},
      // The first window's first text: its length word is what is wrong.
      {"window text past the end", PatchBlock(4 * 5 + 8, 0xFFFF), 0, kNone, record, 4 * 5 + 8, F::kNone},
      // The list is read whole before its items: the cut is the list's.
      {"truncated inside the item list", Cut(sample, sample.size() / 2), 0, kNone, record, SampleListLengthAt(0),
       F::kNone},
      {"truncated inside the last window", Cut(sample, sample.size() - 1), 1, kNone, record, SampleListLengthAt(1),
       F::kNone},
      {"bytes after the last window", Append(sample, 0), kNone, kNone, "bytes after the last window", sample.size(),
       F::kNone},
      // With nine items the tables are read one word off, and the records
      // no longer chain from where the tables end: the count is at fault.
      {"item count above the list", BlockFromList(list, kMainCount + 1), 0, kNone, items, countAt, F::kCountMismatch},
      {"item count below the list", BlockFromList(list, kMainCount - 1), 0, kNone, items, countAt, F::kCountMismatch},
      {"item count with no records", BlockFromList(Bytes{0}, 0), 0, kNone, items, countAt, F::kCountMismatch},
      // The id and offset tables alone would pass the list's end.
      {"item count whose tables overflow", BlockFromList(list, 0x40000000), 0, kNone, items, countAt, F::kTablesPastEnd},
      {"offset past the end", PatchList(4 * (kMainCount + 3), 0x10000), 0, 3, items,
       kListStart + 4 * (kMainCount + 3), F::kOffsetPastEnd},
      {"offset overlapping the previous record",
       PatchList(4 * (kMainCount + 3), LoadU32(list, 4 * (kMainCount + 2))), 0, 3, items,
       kListStart + 4 * (kMainCount + 3), F::kOffsetOverlaps},
      {"offset leaving a gap after the previous record",
       PatchList(4 * (kMainCount + 3), LoadU32(list, 4 * (kMainCount + 3)) + 4), 0, 3, items,
       kListStart + 4 * (kMainCount + 3), F::kOffsetLeavesGap},
      // The records still chain from the tables' end: the offset is wrong.
      {"first offset not 0", PatchList(4 * kMainCount, 4), 0, 0, items, kListStart + 4 * kMainCount,
       F::kFirstOffsetNotZero},
      {"record length word cut off", LengthWordCutOff(), 0, 0, items,
       kListStart + 8, F::kLengthPastEnd},
      // The record's length word is what is wrong.
      {"record length past the list end", PatchList(RecordStart(list, kMainCount - 1), 0x1000), 0, kMainCount - 1,
       items, kListStart + RecordStart(list, kMainCount - 1), F::kBodyPastEnd},
      // The button's name "按钮1" ends at byte 30: its remark is the first
      // field cut off.
      {"record shorter than its fields", PatchList(RecordStart(list, 3), 30), 0, 3, items,
       BodyFieldAt(list, 3, LayoutOf(list, 3).remark), F::kFieldsDoNotFit},
      // The stray byte is charged to the last record.
      {"list longer than its records", BlockFromList(Append(list, 0), kMainCount), 0, kMainCount - 1, items,
       kListStart + list.size(), F::kBytesAfterLastRecord},
      // Counted bytes: the length word is reported.
      {"cursor bytes past the record end", PatchBody(1, &ControlLayout::cursor, 0x7FFFFFFF), 0, 1, items,
       BodyFieldAt(list, 1, LayoutOf(list, 1).cursor), F::kFieldsDoNotFit},
      // A counted list: the ids that cannot fit are reported, after the count.
      {"child count past the record end", PatchBody(2, &ControlLayout::childCount, 0x40000000), 0, 2, items,
       BodyFieldAt(list, 2, LayoutOf(list, 2).childCount + 4), F::kFieldsDoNotFit},
      {"event count past the record end", PatchBody(3, &ControlLayout::eventCount, 0x20000000), 0, 3, items,
       BodyFieldAt(list, 3, LayoutOf(list, 3).eventCount + 4), F::kFieldsDoNotFit},
      // The name starts after the unit and five words.
      {"name without its terminator", SingleRecord(kWindowItem, Bytes(30, 'x')), 0, 0, items, kSingleBodyStart + 24,
       F::kFieldsDoNotFit},
      {"menu record with bytes after its last field", SingleRecord(kMenuExit, WithExtraByte(menuBody)), 0, 0, items,
       kSingleBodyStart + menuBody.size(), F::kFieldsDoNotFit},
      // The caption "x" ends at byte 40: the click handler is cut off.
      {"menu record cut short", SingleRecord(kMenuExit, Cut(menuBody, 40)), 0, 0, items,
       kSingleBodyStart + MenuLayoutOf(menuBody).clickHandler, F::kFieldsDoNotFit},
  };
}

std::string Shown(std::size_t index) { return index == kNone ? "none" : std::to_string(index); }

TEST(FormBlockCorrupt, EveryRowIsRefused) {
  for (const CorruptCase& c : CorruptCases()) {
    const FormBlockParseResult result = ParseFormBlock(c.bytes);
    ASSERT_FALSE(result.block) << c.name;
    const FormBlockError& e = result.error;
    EXPECT_EQ(Shown(e.window), Shown(c.window)) << c.name;
    EXPECT_EQ(Shown(e.item), Shown(c.item)) << c.name;
    EXPECT_EQ(e.what, c.what) << c.name;
    EXPECT_EQ(e.offset, c.offset) << c.name;
    EXPECT_STREQ(FaultText(e.reason), FaultText(c.reason)) << c.name;
    EXPECT_LE(e.offset, c.bytes.size()) << c.name;
  }
}

// Cut short anywhere, the sample block is refused where a field is left
// unfinished, never past the cut: inside the window table with no window
// named, else in the window whose record the cut falls in, from that
// record's start on. No item is named, as an item list is read whole before
// its items are.
TEST(FormBlockCorrupt, CutAtEveryLengthIsRefusedWithinTheData) {
  const Bytes sample = SampleBlock();
  const std::size_t starts[] = {SampleWindowStart(0), SampleWindowStart(1)};
  for (std::size_t size = 0; size < sample.size(); ++size) {
    const FormBlockParseResult result = ParseFormBlock(Cut(sample, size));
    ASSERT_FALSE(result.block) << "cut at " << size;
    const FormBlockError& e = result.error;
    EXPECT_LE(e.offset, size) << "cut at " << size;
    EXPECT_EQ(Shown(e.item), "none") << "cut at " << size;
    if (size < starts[0]) {
      EXPECT_EQ(Shown(e.window), "none") << "cut at " << size;
      EXPECT_EQ(e.what, "window table length") << "cut at " << size;
      continue;
    }
    const std::size_t window = size < starts[1] ? 0 : 1;
    EXPECT_EQ(Shown(e.window), Shown(window)) << "cut at " << size;
    EXPECT_GE(e.offset, starts[window]) << "cut at " << size;
    EXPECT_EQ(e.what, "window record") << "cut at " << size;
  }
}

TEST(FormBlockCorrupt, BuildersAloneParse) {
  EXPECT_TRUE(ParseFormBlock(BlockFromList(MainList(), kMainCount)).block);
  EXPECT_TRUE(ParseFormBlock(SingleRecord(kMenuExit, EncodeMenuItemBody(MakeMenuItem("x", 0, 0)))).block);
  EXPECT_TRUE(ParseFormBlock(WriteFormBlock(std::vector<WindowRecord>{})).block);  // no windows at all
}

TEST(FormBlockCorrupt, ErrorNamesWindowItemAndOffset) {
  const Bytes list = MainList();
  const Bytes bytes = PatchBody(3, &ControlLayout::eventCount, 0x20000000);
  const FormBlockParseResult result = ParseFormBlock(bytes);
  ASSERT_FALSE(result.block);
  EXPECT_EQ(result.error.window, 0u);
  EXPECT_EQ(result.error.item, 3u);
  // The list starts after the window table (12), reserved words (8), two empty
  // texts (8), the count (4) and the list length (4).
  const std::size_t listStart = 36;
  EXPECT_GT(result.error.offset, listStart + RecordStart(list, 3));
  EXPECT_LT(result.error.offset, listStart + RecordStart(list, 4));

  const FormBlockParseResult empty = ParseFormBlock({});
  EXPECT_EQ(empty.error.window, FormBlockError::kNone);
  EXPECT_EQ(empty.error.offset, 0u);
}

}  // namespace
}  // namespace forms
