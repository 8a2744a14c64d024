// Stored fonts (LOGFONTA records) and the JPEG decoder, on good and damaged
// input.

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/units/jpeg_decoder.h"
#include "forms/units/logfont.h"
#include "values/gbk.h"

namespace forms {
namespace {

// Reads a whole asset file as bytes; a file that cannot be opened gives an empty vector, which the
// callers check.
std::vector<std::uint8_t> ReadAsset(const char* name) {
  std::ifstream in(std::string(RORIMET_ASSETS_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Encodes a font into its stored record and reads it back. Height -16 is stored little-endian, so
// the first byte is 0xF0 and the fourth 0xFF, and charset 134 sits at byte 23. Underline was never
// set, so it reads back false.
TEST(LogFont, RoundTripOfAStoredFont) {
  platform::FontSpec font;
  font.height = -16;
  font.weight = 700;
  font.italic = true;
  font.charset = 134;
  font.face = values::Utf8ToGbk("宋体");
  const std::string bytes = LogFontBytes(font);
  ASSERT_EQ(bytes.size(), kStoredFontSize);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xF0);  // -16 little-endian
  EXPECT_EQ(static_cast<unsigned char>(bytes[3]), 0xFF);
  EXPECT_EQ(bytes[23], char(134));
  const auto back = FontFromLogFont(bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->height, -16);
  EXPECT_EQ(back->weight, 700);
  EXPECT_TRUE(back->italic);
  EXPECT_FALSE(back->underline);
  EXPECT_EQ(back->face, font.face);
}

// The face begins at byte 28, so byte 33 comes after "Face" and its terminator at byte 32 and must
// be ignored.
TEST(LogFont, FaceEndsAtItsTerminatorAndOtherSizesGiveTheDefault) {
  platform::FontSpec font;
  font.face = "Face";
  std::string bytes = LogFontBytes(font);
  bytes[28 + 5] = 'x';  // bytes after the terminator are kept as stored and ignored
  EXPECT_EQ(FontFromLogFont(bytes)->face, "Face");
  // A record of any other size, empty, one byte short or one byte long, gives no font at all.
  EXPECT_FALSE(FontFromLogFont(std::string()).has_value());
  EXPECT_FALSE(FontFromLogFont(bytes.substr(0, 59)).has_value());
  EXPECT_FALSE(FontFromLogFont(bytes + "!").has_value());
  font.face = std::string(40, 'A');  // too long: cut to 31 bytes and a terminator
  EXPECT_EQ(FontFromLogFont(LogFontBytes(font))->face, std::string(31, 'A'));
}

TEST(Jpeg, DecodesTheProgramsLogo) {
  const auto bytes = ReadAsset("logo_88x80.jpg");
  ASSERT_FALSE(bytes.empty());
  const platform::Image image = DecodeJpeg(bytes);
  EXPECT_EQ(image.width, 88);
  EXPECT_EQ(image.height, 80);
  ASSERT_EQ(image.pixels.size(), 88u * 80u);
  for (std::uint32_t p : image.pixels) ASSERT_EQ(p >> 24, 0xFFu);  // opaque
}

// Every damaged input must decode to either an empty image or one whose pixel count matches its
// width times its height; the empty, non-JPEG, header-cut and enormous cases must be empty.
TEST(Jpeg, DamagedInputNeverCrashes) {
  const auto good = ReadAsset("registered_24x24.jpg");
  ASSERT_GT(good.size(), 200u);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Case> cases = {
      {"empty", {}},
      {"not a JPEG", {'G', 'I', 'F', '8', '9', 'a', 0, 0}},
      {"start marker only", {0xFF, 0xD8}},
      {"cut inside the header", {good.begin(), good.begin() + 100}},
      {"cut inside the scan", {good.begin(), good.end() - 100}},
  };
  std::vector<std::uint8_t> garbled = good;
  // Flips every seventh byte from offset 200 on and leaves the first 200 bytes as they were.
  for (std::size_t i = 200; i < garbled.size(); i += 7) garbled[i] ^= 0x5A;
  cases.push_back({"garbled scan", garbled});
  std::vector<std::uint8_t> huge = good;
  // SOF0 frame size of 65535 x 65535: refused before any allocation.
  for (std::size_t i = 0; i + 8 < huge.size(); ++i)
    if (huge[i] == 0xFF && (huge[i + 1] == 0xC0 || huge[i + 1] == 0xC2)) {
      // After the two marker bytes come two length bytes and a precision byte, so bytes 5 to 8
      // hold the height and the width, each set here to 0xFFFF.
      huge[i + 5] = huge[i + 6] = huge[i + 7] = huge[i + 8] = 0xFF;
      break;
    }
  cases.push_back({"enormous frame", huge});
  for (const auto& c : cases) {
    const platform::Image image = DecodeJpeg(c.bytes);
    if (!image.empty()) EXPECT_EQ(image.pixels.size(), std::size_t(image.width) * image.height) << c.name;
  }
  EXPECT_TRUE(DecodeJpeg(cases[0].bytes).empty());
  EXPECT_TRUE(DecodeJpeg(cases[1].bytes).empty());
  EXPECT_TRUE(DecodeJpeg(cases[3].bytes).empty());
  EXPECT_TRUE(DecodeJpeg(huge).empty());
}

}  // namespace
}  // namespace forms
