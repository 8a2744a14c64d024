// Damaged blocks: each row is refused by the parser, which names where.

#include <gtest/gtest.h>

#include <functional>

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

Bytes WithExtraByte(Bytes body) {
  body.push_back(0);
  return body;
}

struct CorruptCase {
  const char* name;
  std::function<Bytes()> make;
};

const CorruptCase kCorruptCases[] = {
    {"empty input", [] { return Bytes{}; }},
    {"truncated window table", [] { return Cut(SampleBlock(), 6); }},
    {"window table length not 8 per window", [] { return PatchBlock(0, 12); }},
    {"window table longer than the block", [] { return PatchBlock(0, 0x1000); }},
    {"window text past the end", [] { return PatchBlock(4 * 5 + 8, 0xFFFF); }},
    {"truncated inside the item list", [] { return Cut(SampleBlock(), SampleBlock().size() / 2); }},
    {"truncated inside the last window", [] { return Cut(SampleBlock(), SampleBlock().size() - 1); }},
    {"bytes after the last window", [] { return Append(SampleBlock(), 0); }},
    {"item count above the list", [] { return BlockFromList(MainList(), kMainCount + 1); }},
    {"item count below the list", [] { return BlockFromList(MainList(), kMainCount - 1); }},
    {"item count whose tables overflow", [] { return BlockFromList(MainList(), 0x40000000); }},
    {"offset past the end", [] { return PatchList(4 * (kMainCount + 3), 0x10000); }},
    {"offset overlapping the previous record", [] {
       const Bytes list = MainList();
       return PatchList(4 * (kMainCount + 3), LoadU32(list, 4 * (kMainCount + 2)));
     }},
    {"first offset not 0", [] { return PatchList(4 * kMainCount, 4); }},
    {"record length past the list end", [] {
       const Bytes list = MainList();
       return PatchList(RecordStart(list, kMainCount - 1), 0x1000);
     }},
    {"record shorter than its fields", [] {
       const Bytes list = MainList();
       return PatchList(RecordStart(list, 3), 30);
     }},
    {"list longer than its records", [] { return BlockFromList(Append(MainList(), 0), kMainCount); }},
    {"cursor bytes past the record end", [] { return PatchBody(1, &ControlLayout::cursor, 0x7FFFFFFF); }},
    {"child count past the record end", [] { return PatchBody(2, &ControlLayout::childCount, 0x40000000); }},
    {"event count past the record end", [] { return PatchBody(3, &ControlLayout::eventCount, 0x20000000); }},
    {"name without its terminator", [] { return SingleRecord(kWindowItem, Bytes(30, 'x')); }},
    {"menu record with bytes after its last field",
     [] { return SingleRecord(kMenuExit, WithExtraByte(EncodeMenuItemBody(MakeMenuItem("x", 0, 0)))); }},
    {"menu record cut short",
     [] { return SingleRecord(kMenuExit, Cut(EncodeMenuItemBody(MakeMenuItem("x", 0, 0)), 40)); }},
};

TEST(FormBlockCorrupt, EveryRowIsRefused) {
  for (const CorruptCase& c : kCorruptCases) {
    const Bytes bytes = c.make();
    const FormBlockParseResult result = ParseFormBlock(bytes);
    EXPECT_FALSE(result.block) << c.name;
    EXPECT_LE(result.error.offset, bytes.size()) << c.name;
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
