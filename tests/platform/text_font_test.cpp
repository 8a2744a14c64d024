// GBK at the boundary, and stored fonts mapped to installed faces.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>

#include "platform/controls.h"
#include "platform/gbk_text.h"
#include "platform/qt_support.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "values/gbk.h"

namespace {

using platform::detail::FromGbk;
using platform::detail::ToGbk;

// Each case converts UTF-8 text to GBK bytes. With gbkExpected null, the bytes must equal those of
// values::Utf8ToGbk and decode back to the same QString. Otherwise, unmappable characters must
// come out as the given question marks.
struct TextCase {
  const char* name;
  const char* utf8;
  const char* gbkExpected;  // null: the same text back after a round trip
};
const TextCase kTextCases[] = {
    {"ascii", "Dew point 12.5", nullptr},
    {"song face", "\xe5\xae\x8b\xe4\xbd\x93", nullptr},                  // 宋体
    {"mixed with symbols", "\xe9\x9c\xb2  \xe7\x82\xb9\xef\xbc\x9a-3\xe2\x84\x83", nullptr},  // 露  点：-3℃
    {"emoji becomes ?", "a\xf0\x9f\x98\x80" "b", "a?b"},                 // a😀b
    {"thai becomes ?", "\xe0\xb8\x81\xe0\xb8\x82", "??"},                 // กข
    {"empty", "", nullptr},
};

TEST(GbkText, RoundTripAndUnmappable) {
  for (const auto& c : kTextCases) {
    const QString text = QString::fromUtf8(c.utf8);
    const std::string gbk = ToGbk(text);
    if (c.gbkExpected) {
      EXPECT_EQ(gbk, c.gbkExpected) << c.name;
    } else {
      // The Qt-side ToGbk and values::Utf8ToGbk must agree byte for byte on text that GBK can
      // hold.
      EXPECT_EQ(gbk, values::Utf8ToGbk(c.utf8)) << c.name;
      EXPECT_EQ(FromGbk(gbk), text) << c.name;
    }
  }
}

TEST(GbkText, CharacterCodes) {
  using platform::detail::GbkCodeOf;
  using platform::detail::TextOfGbkCode;
  EXPECT_EQ(GbkCodeOf(QStringLiteral("7")), 0x37u);
  EXPECT_EQ(GbkCodeOf(QString::fromUtf8("\xe5\xae\x8b")), 0xCBCEu);  // 宋
  // A character with no GBK code gives the code of '?', matching what ToGbk writes in its place.
  EXPECT_EQ(GbkCodeOf(QString::fromUtf8("\xf0\x9f\x98\x80")), static_cast<std::uint32_t>('?'));
  EXPECT_EQ(TextOfGbkCode(0xCBCE), QString::fromUtf8("\xe5\xae\x8b"));
  EXPECT_EQ(TextOfGbkCode('x'), QStringLiteral("x"));
}

TEST(GbkText, ByteAndCharacterOffsets) {
  const QString text = QString::fromUtf8("a\xe5\xae\x8b" "b");  // a宋b: bytes a=0, 宋=1..2, b=3
  // A two-byte GBK character counts as one character: character 2 (b) starts at byte 3, and byte 3
  // maps back to character 2.
  EXPECT_EQ(platform::detail::GbkOffsetOf(text, 2), 3);
  EXPECT_EQ(platform::detail::CharacterOffsetOf(text, 3), 2);
  // A byte offset past the end, such as 99, clamps to the character length 3.
  EXPECT_EQ(platform::detail::CharacterOffsetOf(text, 99), 3);
}

TEST(Fonts, SongFaceMapsToAnInstalledSongStyleFont) {
  // The same font is given once by its stored GBK face name and once by its Latin name, and both
  // must resolve alike.
  for (const std::string& face : {std::string("\xcb\xce\xcc\xe5"), std::string("SimSun")}) {
    platform::FontSpec spec;
    spec.face = face;
    // A negative height is read as a pixel size, so -16 becomes 16, and weight 700 becomes
    // QFont::Bold.
    spec.height = -16;
    spec.weight = 700;
    spec.italic = true;
    const QFont font = platform::detail::ToQFont(&spec);
    const QFontInfo info(font);
    // Either of two song-style families is accepted, because QFontInfo reports whichever family
    // was actually resolved.
    EXPECT_TRUE(info.family() == QLatin1String("AR PL UMing CN") ||
                info.family() == QLatin1String("Noto Serif CJK SC"))
        << info.family().toStdString();
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_TRUE(font.italic());
  }
}

TEST(Fonts, DefaultGuiFontIsTheSongFaceAtTwelvePixels) {
  // A null spec gives the default GUI font. A height of zero also falls back to 12 pixels, and the
  // application font resolves to the same family.
  const QFont font = platform::detail::ToQFont(nullptr);
  EXPECT_EQ(font.pixelSize(), 12);
  EXPECT_EQ(QFontInfo(font).family(), QLatin1String("AR PL UMing CN"));
  platform::FontSpec zeroHeight;
  zeroHeight.height = 0;
  EXPECT_EQ(platform::detail::ToQFont(&zeroHeight).pixelSize(), 12);
  EXPECT_EQ(QFontInfo(QApplication::font()).family(), QLatin1String("AR PL UMing CN"));
}

TEST(Fonts, AnotherFaceFallsBackOnTheSongFacesOnly) {
  platform::FontSpec spec;
  spec.face = "Arial";
  spec.height = -14;
  // A face other than the song face keeps its own name first, followed by the two song-style
  // families as fallbacks, in that order.
  EXPECT_EQ(platform::detail::ToQFont(&spec).families(),
            (QStringList{"Arial", "AR PL UMing CN", "Noto Serif CJK SC"}));
}

TEST(Fonts, ControlsWithoutAStoredFontShowTheSongFaceAtTwelvePixels) {
  platform::TopWindow window;
  platform::GroupControl group(window.ChildArea());
  platform::TabControl tab(window.ChildArea());
  platform::ButtonControl button(window.ChildArea());
  platform::PaintedControl painted(window.ChildArea());
  platform::EditControl edit(window.ChildArea(), {});
  // Every control kind made without a stored font must inherit the 12 pixel song face, caption and
  // tab text included.
  const std::pair<const char*, platform::Widget*> controls[] = {
      {"group caption", &group}, {"tab captions", &tab}, {"button", &button}, {"painted", &painted}, {"edit", &edit}};
  for (const auto& [name, control] : controls) {
    const platform::testing::FontView font = platform::testing::FontOf(*control);
    EXPECT_EQ(font.family, "AR PL UMing CN") << name;
    EXPECT_EQ(font.pixelSize, 12) << name;
  }
}

TEST(Colours, BgrOrderAndDefault) {
  // Stored colours keep red in the low byte, so 0x0000FF is red and 0xFF0000 is blue.
  // kDefaultColour maps to the palette's button colour rather than to a fixed value.
  EXPECT_EQ(platform::detail::ToQColor(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(platform::detail::ToQColor(0xFF0000), QColor(0, 0, 255));
  EXPECT_EQ(platform::detail::ToQColor(platform::kDefaultColour),
            QApplication::palette().color(QPalette::Button));
}

}  // namespace
