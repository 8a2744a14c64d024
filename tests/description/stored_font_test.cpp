// The stored font record: byte positions, the round trip that keeps every
// byte, and the sizes that are not a record.

#include "forms/description/stored_font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace forms {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A record laid out by hand, independently of the codec.
struct FontCase {
  const char* name;
  std::int32_t height, width, escapement, orientation, weight;
  std::uint8_t italic, underline, strikeOut, charset;
  // Four bytes between the flag bytes and the face, not checked as fields here but required to
  // come back unchanged.
  std::uint8_t rendering[4];
  std::string face;  // all 32 bytes of the face field
  const char* faceName;  // what Face() gives
};

// Writes the five 32-bit numbers low byte first, then the four flag bytes, four rendering bytes
// and the face: 20 + 4 + 4 + 32 = 60 bytes, which the test checks against kStoredFontSize.
Bytes Laid(const FontCase& c) {
  Bytes b;
  for (std::int32_t v : {c.height, c.width, c.escapement, c.orientation, c.weight})
    for (int shift = 0; shift < 32; shift += 8) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> shift));
  for (std::uint8_t v : {c.italic, c.underline, c.strikeOut, c.charset}) b.push_back(v);
  b.insert(b.end(), std::begin(c.rendering), std::end(c.rendering));
  b.insert(b.end(), c.face.begin(), c.face.end());
  return b;
}

// Pads or cuts the name to the face field size with the fill byte, zero by default.
std::string Face(std::string name, char fill = '\0') {
  name.resize(kStoredFontFaceSize, fill);
  return name;
}

// The cases cover negative and extreme numbers, flag bytes other than 0 and 1, nonzero rendering
// bytes, bytes after the face's terminator, and a face with no terminator, where Face() returns
// all 32 bytes.
const FontCase kFontCases[] = {
    {"宋体 16 px bold", -16, 0, 0, 0, 700, 0, 0, 0, 134, {0, 0, 0, 0}, Face("\xCB\xCE\xCC\xE5"), "\xCB\xCE\xCC\xE5"},
    {"every number field", -12, 7, 900, -900, 400, 1, 1, 1, 0, {0, 0, 0, 0}, Face("Arial"), "Arial"},
    {"extreme numbers", INT32_MIN, INT32_MAX, -1, 1, 0, 0, 0, 0, 255, {0, 0, 0, 0}, Face(""), ""},
    {"flag bytes other than 1", -12, 0, 0, 0, 400, 0xFF, 2, 0x80, 134, {0, 0, 0, 0}, Face("a"), "a"},
    {"rendering bytes kept", -12, 0, 0, 0, 400, 0, 0, 0, 134, {3, 2, 1, 0x31}, Face("b"), "b"},
    {"bytes after the terminator kept", -12, 0, 0, 0, 400, 0, 0, 0, 134, {0, 0, 0, 0},
     std::string("ab\0cd", 5) + std::string(27, 'x'), "ab"},
    {"face without a terminator", -12, 0, 0, 0, 400, 0, 0, 0, 134, {0, 0, 0, 0}, Face("", 'F'),
     "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"},
};

TEST(StoredFont, DecodesFieldsAndEncodesTheSameBytes) {
  for (const FontCase& c : kFontCases) {
    const Bytes bytes = Laid(c);
    ASSERT_EQ(bytes.size(), kStoredFontSize) << c.name;
    const auto font = DecodeStoredFont(bytes);
    ASSERT_TRUE(font.has_value()) << c.name;
    EXPECT_EQ(font->height, c.height) << c.name;
    EXPECT_EQ(font->width, c.width) << c.name;
    EXPECT_EQ(font->escapement, c.escapement) << c.name;
    EXPECT_EQ(font->orientation, c.orientation) << c.name;
    EXPECT_EQ(font->weight, c.weight) << c.name;
    EXPECT_EQ(font->italic, c.italic) << c.name;
    EXPECT_EQ(font->underline, c.underline) << c.name;
    EXPECT_EQ(font->strikeOut, c.strikeOut) << c.name;
    EXPECT_EQ(font->charset, c.charset) << c.name;
    EXPECT_EQ(font->Face(), c.faceName) << c.name;
    // Encoding must give back every input byte, including the bytes Face() does not show.
    EXPECT_EQ(EncodeStoredFont(*font), bytes) << c.name;
    // The same round trip through the string-based decode and encode.
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(EncodeStoredFontText(*DecodeStoredFont(std::string_view(text))), text) << c.name;
  }
}

TEST(StoredFont, OnlySixtyBytesAreARecord) {
  const Bytes record = Laid(kFontCases[0]);
  // Only exactly 60 bytes decode: shorter input, one byte more and two whole records all fail.
  for (std::size_t size : {std::size_t{0}, std::size_t{59}, std::size_t{61}, std::size_t{120}}) {
    Bytes bytes = record;
    bytes.resize(size, 0);
    EXPECT_FALSE(DecodeStoredFont(bytes).has_value()) << size;
  }
}

TEST(StoredFont, SetFaceZeroFillsAndKeepsTheTerminator) {
  struct FaceCase {
    const char* name;
    std::string face;
    std::string stored;  // all 32 bytes
  };
  // A 40-byte name is cut to 31 bytes, so the last byte of the field stays a zero terminator.
  const FaceCase cases[] = {
      {"short", "SimSun", Face("SimSun")},
      {"31 bytes", std::string(31, 'A'), Face(std::string(31, 'A'))},
      {"cut to 31 bytes", std::string(40, 'B'), Face(std::string(31, 'B'))},
      {"empty", "", Face("")},
  };
  for (const FaceCase& c : cases) {
    StoredFont font;
    // Filling with 'z' first shows that SetFace overwrites all 32 bytes, not only the new name's
    // length.
    font.face.fill('z');  // a longer name stored before
    font.SetFace(c.face);
    EXPECT_EQ(std::string(font.face.begin(), font.face.end()), c.stored) << c.name;
  }
}

}  // namespace
}  // namespace forms
