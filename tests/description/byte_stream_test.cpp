/*
 * Tests ByteReader and ByteWriter: little-endian 16- and 32-bit words, counted and zero-terminated
 * texts, and text lists with their escaped count. A failed reader remembers the offset where the
 * failing read began and refuses every later read. The last test checks that LoadU32 and StoreU32
 * do nothing when four bytes do not fit at the offset.
 */
#include "forms/description/byte_stream.h"

#include <gtest/gtest.h>

#include <functional>

namespace forms {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ByteReader, ReadsLittleEndian) {
  const Bytes bytes = {0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 'b', 0, 'c'};
  ByteReader r(bytes);
  std::uint16_t u16 = 0;
  std::uint32_t u32 = 0;
  std::int32_t i32 = 0;
  std::string_view text;
  EXPECT_TRUE(r.ReadU16(u16));
  EXPECT_TRUE(r.ReadU32(u32));
  EXPECT_TRUE(r.ReadI32(i32));
  EXPECT_TRUE(r.ReadZeroText(text));
  EXPECT_EQ(u16, 0x1234);
  EXPECT_EQ(u32, 0x12345678u);
  EXPECT_EQ(i32, -1);
  EXPECT_EQ(text, "ab");
  // 2 + 4 + 4 bytes of words, then "ab" and its terminating 0, make 13. That leaves only 'c'.
  EXPECT_EQ(r.Offset(), 13u);
  EXPECT_EQ(r.Remaining(), 1u);
}

// `read` may chain several reads. `failOffset` is where the failing read started, not where the
// data ran out.
struct FailCase {
  const char* name;
  Bytes bytes;
  std::function<bool(ByteReader&)> read;
  std::size_t failOffset;
};

TEST(ByteReader, FailuresReportWhereTheReadStarted) {
  const FailCase cases[] = {
      {"u16 of one byte", {1}, [](ByteReader& r) { std::uint16_t v; return r.ReadU16(v); }, 0},
      {"u32 after a u16", {1, 2, 3, 4, 5}, [](ByteReader& r) {
         // The u16 takes bytes 0–1 and leaves three, too few for a u32. The failure is therefore
         // reported at 2.
         std::uint16_t a; std::uint32_t b; return r.ReadU16(a) && r.ReadU32(b); }, 2},
      {"counted bytes longer than the rest", {5, 0, 0, 0, 1, 2},
       [](ByteReader& r) { std::span<const std::uint8_t> v; return r.ReadCountedBytes(v); }, 0},
      {"counted length near 2^32", {0xFF, 0xFF, 0xFF, 0xFF, 1},
       [](ByteReader& r) { std::string v; return r.ReadCountedText(v); }, 0},
      {"zero text without its 0", {'a', 'b'},
       [](ByteReader& r) { std::string_view v; return r.ReadZeroText(v); }, 0},
      {"text list count beyond the bytes", {3, 0, 0, 0, 0, 0},
       [](ByteReader& r) { std::vector<std::string> v; return r.ReadTextList(v); }, 0},
      {"text list huge escaped count", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
       [](ByteReader& r) { std::vector<std::string> v; return r.ReadTextList(v); }, 0},
      {"text list element cut", {1, 0, 4, 0, 0, 0, 'a'},
       [](ByteReader& r) { std::vector<std::string> v; return r.ReadTextList(v); }, 2},
      {"skip past the end", {1, 2}, [](ByteReader& r) { return r.Skip(1) && r.Skip(2); }, 1},
  };
  // Besides the offset, every case checks that one more read fails too: failure is sticky.
  for (const FailCase& c : cases) {
    ByteReader r(c.bytes);
    EXPECT_FALSE(c.read(r)) << c.name;
    EXPECT_TRUE(r.Failed()) << c.name;
    EXPECT_EQ(r.FailOffset(), c.failOffset) << c.name;
    std::uint16_t more = 0;
    EXPECT_FALSE(r.ReadU16(more)) << c.name << ": a failed reader stays failed";
  }
}

// Each "x" is written as a counted text of 5 bytes: a 4-byte length and one character. Counts
// below 0xFFFF take a 2-byte header. From 0xFFFF on, the header is 6 bytes, so 2 elements give 12
// bytes and 0xFFFF elements give 6 + 5 × 65535.
TEST(ByteWriter, TextListUsesTheEscapeFromCount0xFFFF) {
  for (std::size_t count : {std::size_t{0}, std::size_t{2}, std::size_t{0xFFFE}, std::size_t{0xFFFF},
                            std::size_t{0x10000}}) {
    const std::vector<std::string> texts(count, "x");
    ByteWriter w;
    w.TextList(texts);
    const Bytes bytes = w.Take();
    const std::size_t header = count < 0xFFFF ? 2 : 6;
    EXPECT_EQ(bytes.size(), header + 5 * count) << count;
    ByteReader r(bytes);
    std::vector<std::string> back;
    ASSERT_TRUE(r.ReadTextList(back)) << count;
    EXPECT_EQ(back, texts) << count;
    EXPECT_TRUE(r.AtEnd()) << count;
  }
}

// The counted text keeps its inner 0 because its length is stored. The zero text ends at its own
// 0.
TEST(ByteWriter, PrimitivesRoundTrip) {
  ByteWriter w;
  w.U16(0xBEEF);
  w.U32(0xDEADBEEF);
  w.I32(-2);
  w.CountedText(std::string("a\0b", 3));
  w.ZeroText("zt");
  const Bytes bytes = w.Take();
  EXPECT_EQ(bytes, (Bytes{0xEF, 0xBE, 0xEF, 0xBE, 0xAD, 0xDE, 0xFE, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0, 'a', 0, 'b', 'z', 't', 0}));
}

// With only three bytes, no offset fits a 32-bit word. Loads give 0 and the store leaves the bytes
// untouched, even at offset 0.
TEST(LoadStoreU32, OutOfRangeIsHarmless) {
  Bytes bytes = {1, 2, 3};
  EXPECT_EQ(LoadU32(bytes, 0), 0u);
  EXPECT_EQ(LoadU32(bytes, 100), 0u);
  StoreU32(bytes, 0, 0xFFFFFFFF);
  EXPECT_EQ(bytes, (Bytes{1, 2, 3}));
}

}  // namespace
}  // namespace forms
