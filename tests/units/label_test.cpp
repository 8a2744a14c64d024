// Label drawing checked on rendered pixels, the Label's repaint economy,
// and the PicBox showing its decoded picture.

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "forms/units/jpeg_decoder.h"
#include "forms/units/label.h"
#include "forms/units/pic_box.h"
#include "platform/event_loop.h"
#include "platform/widget.h"
#include "unit_test_support.h"

namespace forms {
namespace {

using namespace unittest;

// Colours as the stored form writes them, with red in the low byte, while grabbed pixels read as
// 0xRRGGBB, so the expected pixel values below are swapped.
constexpr std::uint32_t kRedRef = 0x0000FF;   // 0x00BBGGRR
constexpr std::uint32_t kBlueRef = 0xFF0000;
constexpr std::uint32_t kGreenRef = 0x00FF00;
constexpr std::uint32_t kWhiteRef = 0xFFFFFF;

// Creates a label in a fresh test window, shows it, lets pending paint events run and returns the
// grabbed image. The window and the label end with the call; only the image is kept. The default
// geometry gives a 100 by 30 image.
platform::Image Render(std::vector<std::pair<int, UnitValue>> values, platform::Rect geometry = {10, 10, 100, 30}) {
  TestWindow window;
  auto label = Create(unit::kLabel, Data(unit::kLabel, std::move(values)), window.Area(), nullptr, geometry);
  label->Widget()->Show();
  platform::ProcessPendingEvents();
  return label->Widget()->Grab();
}

// Loose colour tests with thresholds, because border, blend and text pixels may be antialiased or
// mixed rather than pure.
bool IsRed(std::uint32_t p) { return Red(p) > 180 && Green(p) < 80 && Blue(p) < 80; }
bool IsBlue(std::uint32_t p) { return Blue(p) > 180 && Red(p) < 80 && Green(p) < 80; }
bool IsDark(std::uint32_t p) { return Red(p) < 128 && Green(p) < 128 && Blue(p) < 128; }

// Whether any pixel of the column range [x0, x1) and row range [y0, y1) passes.
template <typename Test>
bool AnyIn(const platform::Image& image, int x0, int x1, int y0, int y1, Test test) {
  // Rows outside, columns inside; returns at the first pixel that passes.
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (test(At(image, x, y))) return true;
  return false;
}

// With no border style set, the green fill reaches all the way to the corner pixel.
TEST(LabelDrawing, BackgroundFill) {
  const auto image = Render({{labelprop::kBackground, kGreenRef}});
  ASSERT_EQ(image.width, 100);
  // The 0xFFFFFF mask drops the alpha byte.
  EXPECT_EQ(At(image, 50, 15) & 0xFFFFFF, 0x00FF00u);  // 0xRRGGBB: green
  EXPECT_EQ(At(image, 0, 0) & 0xFFFFFF, 0x00FF00u);    // no border
}

// Border style 5 darkens the outermost pixel column and row, while 5 pixels in, the white
// background is untouched.
TEST(LabelDrawing, SingleLineBorderTakesTheEdge) {
  const auto image = Render({{labelprop::kBorderStyle, 5u}, {labelprop::kBackground, kWhiteRef}});
  EXPECT_TRUE(IsDark(At(image, 0, 15)));
  EXPECT_TRUE(IsDark(At(image, 50, 0)));
  EXPECT_EQ(At(image, 5, 15) & 0xFFFFFF, 0xFFFFFFu);
}

// Frame colour 2 is the default colour and is skipped, so the 4 pixel frame blends from red on the
// outer ring, x 0, to blue on the inner one, x 3, and x 4 is already background.
TEST(LabelDrawing, BlendedFrameSkipsDefaultColoursAndNeedsTwo) {
  const auto image = Render({{labelprop::kBorderStyle, 6u},
                             {labelprop::kFrameWidth, 4u},
                             {labelprop::kFrameColour1, kRedRef},
                             {labelprop::kFrameColour2, platform::kDefaultColour},
                             {labelprop::kFrameColour3, kBlueRef},
                             {labelprop::kBackground, kGreenRef}});
  EXPECT_TRUE(IsRed(At(image, 0, 15))) << std::hex << At(image, 0, 15);  // outer ring
  EXPECT_TRUE(IsBlue(At(image, 3, 15))) << std::hex << At(image, 3, 15); // inner ring
  EXPECT_EQ(At(image, 4, 15) & 0xFFFFFF, 0x00FF00u);                     // inside: background
  EXPECT_TRUE(IsRed(At(image, 50, 0)));
  // One colour left: no frame at all.
  const auto single = Render({{labelprop::kBorderStyle, 6u},
                              {labelprop::kFrameWidth, 4u},
                              {labelprop::kFrameColour1, kRedRef},
                              {labelprop::kFrameColour2, platform::kDefaultColour},
                              {labelprop::kFrameColour3, platform::kDefaultColour},
                              {labelprop::kBackground, kGreenRef}});
  // With only one non-default colour left, no frame is drawn and the edge pixel shows the
  // background.
  EXPECT_EQ(At(single, 0, 15) & 0xFFFFFF, 0x00FF00u);
}

// Blend 1 runs red at column 0 to blue at column 99. The top-to-bottom blend on a 60 pixel height
// puts red on row 0 and blue on row 59; the third colour is the default and is left out.
TEST(LabelDrawing, BlendedBackgroundRunsLeftToRight) {
  const auto image = Render({{labelprop::kBlendedBackground, 1u},
                             {labelprop::kBlendColour1, kRedRef},
                             {labelprop::kBlendColour2, kBlueRef},
                             {labelprop::kBlendColour3, platform::kDefaultColour},
                             {labelprop::kBackground, kGreenRef}});
  EXPECT_TRUE(IsRed(At(image, 0, 15))) << std::hex << At(image, 0, 15);
  EXPECT_TRUE(IsBlue(At(image, 99, 15))) << std::hex << At(image, 99, 15);
  const auto vertical = Render({{labelprop::kBlendedBackground, std::uint32_t(LabelBlend::TopToBottom)},
                                {labelprop::kBlendColour1, kRedRef},
                                {labelprop::kBlendColour2, kBlueRef},
                                {labelprop::kBlendColour3, platform::kDefaultColour}},
                               {0, 0, 100, 60});
  EXPECT_TRUE(IsRed(At(vertical, 50, 0)));
  EXPECT_TRUE(IsBlue(At(vertical, 50, 59)));
}

// Each alignment case draws "WW" in black on white in a 150 by 60 label and looks for dark pixels
// in the left and right 50 columns and the top and bottom 20 rows.
TEST(LabelDrawing, CaptionAlignmentAndColour) {
  struct Case {
    const char* name;
    std::uint32_t horizontal, vertical;
    bool left, right, top, bottom;  // where caption pixels are expected (a 12 px font in 60 px)
  };
  constexpr Case kCases[] = {
      {"left, centred", 0, 1, true, false, false, false},
      {"right, centred", 2, 1, false, true, false, false},
      {"left, top", 0, 0, true, false, true, false},
      {"left, bottom", 0, 2, true, false, false, true},
  };
  for (const auto& c : kCases) {
    const auto image = Render({{labelprop::kCaption, std::string("WW")},
                               {labelprop::kBackground, kWhiteRef},
                               {labelprop::kTextColour, 0u},
                               {labelprop::kHorizontalAlignment, c.horizontal},
                               {labelprop::kVerticalAlignment, c.vertical}},
                              {0, 0, 150, 60});
    EXPECT_EQ(AnyIn(image, 0, 50, 0, 60, IsDark), c.left) << c.name;
    EXPECT_EQ(AnyIn(image, 100, 150, 0, 60, IsDark), c.right) << c.name;
    EXPECT_EQ(AnyIn(image, 0, 150, 0, 20, IsDark), c.top) << c.name;
    EXPECT_EQ(AnyIn(image, 0, 150, 40, 60, IsDark), c.bottom) << c.name;
    // The caption must have drawn somewhere, so an empty image cannot satisfy every false
    // expectation.
    EXPECT_TRUE(AnyIn(image, 0, 150, 0, 60, IsDark)) << c.name;
  }
  // With red text no dark pixel may appear, which shows the caption takes the text colour
  // property.
  const auto red = Render({{labelprop::kCaption, std::string("WW")},
                           {labelprop::kBackground, kWhiteRef},
                           {labelprop::kTextColour, kRedRef}});
  EXPECT_TRUE(AnyIn(red, 0, 100, 0, 30, IsRed));
  EXPECT_FALSE(AnyIn(red, 0, 100, 0, 30, IsDark));
}

TEST(LabelDrawing, ShadowEffectDrawsABlackCopy) {
  // White text on white: only the effect's black copy can be seen.
  const auto plain = Render({{labelprop::kCaption, std::string("WW")},
                             {labelprop::kBackground, kWhiteRef},
                             {labelprop::kTextColour, kWhiteRef}});
  EXPECT_FALSE(AnyIn(plain, 0, 100, 0, 30, IsDark));
  // Text effect 3 adds a black copy of the white caption, the only thing that can show as dark
  // here.
  const auto shadow = Render({{labelprop::kCaption, std::string("WW")},
                              {labelprop::kTextEffect, 3u},
                              {labelprop::kBackground, kWhiteRef},
                              {labelprop::kTextColour, kWhiteRef}});
  EXPECT_TRUE(AnyIn(shadow, 0, 100, 0, 30, IsDark));
}

// A shown label's paint count must not grow over five writes of the caption and colour it already
// has, but a changed caption and then a changed colour must each add at least one paint.
TEST(Label, UnchangedWritesDoNotRepaint) {
  TestWindow window;
  auto label = Create(unit::kLabel, Data(unit::kLabel, {{labelprop::kCaption, std::string("12:00")}}),
                      window.Area());
  label->Widget()->Show();
  platform::ProcessPendingEvents();
  // The count after the first show and pending events is the baseline, and at least one paint must
  // already have happened.
  const int settled = LabelPaintCount(*label);
  ASSERT_GE(settled, 1);
  const int caption = labelprop::kCaption - prop::kFirstUnitProperty;
  const int colour = labelprop::kTextColour - prop::kFirstUnitProperty;
  for (int i = 0; i < 5; ++i) {
    label->Set(caption, PropertyValue::Bytes("12:00"));
    label->Set(colour, PropertyValue::Number(0));
    platform::ProcessPendingEvents();
  }
  EXPECT_EQ(LabelPaintCount(*label), settled);
  label->Set(caption, PropertyValue::Bytes("12:01"));
  platform::ProcessPendingEvents();
  EXPECT_GT(LabelPaintCount(*label), settled);
  const int afterCaption = LabelPaintCount(*label);
  label->Set(colour, PropertyValue::Number(kBlueRef));
  platform::ProcessPendingEvents();
  EXPECT_GT(LabelPaintCount(*label), afterCaption);
}

// Decodes the JPEG asset directly and compares it with what an 88 by 80 picture box holding the
// same bytes shows, sampling every fourth pixel in each direction.
TEST(PicBox, ShowsItsDecodedPicture) {
  std::ifstream in(std::string(RORIMET_ASSETS_DIR) + "/logo_88x80.jpg", std::ios::binary);
  const std::vector<std::uint8_t> jpeg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const platform::Image decoded = DecodeJpeg(jpeg);
  ASSERT_FALSE(decoded.empty());
  TestWindow window;
  auto box = Create(unit::kPicBox, Data(unit::kPicBox, {{picprop::kPicture, UnitBytes(jpeg)}}), window.Area(),
                    nullptr, {0, 0, 88, 80});
  box->Widget()->Show();
  platform::ProcessPendingEvents();
  const platform::Image shown = box->Widget()->Grab();
  ASSERT_EQ(shown.width, 88);
  int differing = 0;
  for (int y = 0; y < 80; y += 4)
    for (int x = 0; x < 88; x += 4) {
      const auto a = At(shown, x, y), b = At(decoded, x, y);
      // A sample counts as differing when any channel is more than 2 apart.
      differing += std::abs(Red(a) - Red(b)) > 2 || std::abs(Green(a) - Green(b)) > 2 ||
                   std::abs(Blue(a) - Blue(b)) > 2;
    }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace forms
