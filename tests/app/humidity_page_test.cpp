// The humidity page driven as a user drives it: choose a measure, type,
// click "计算", read the sixteen result boxes back.

#include <string>

#include "app_fixture.h"
#include "forms/runtime/runtime.h"
#include "app/handlers/handlers.h"
#include "forms/units/combo_box.h"
#include "forms/units/edit_box.h"
#include "forms/units/radio_box.h"

namespace apptest {
namespace {

using namespace app::mainwin;
using Texts = std::array<const char*, humidity::kResultRowCount>;

// Rows: 相对湿度, 露点, 体积比, 绝对湿度 g/m3, 绝对湿度 mg/m3, 混和比, 饱和蒸汽压, 蒸汽压.
constexpr Texts kInitialStandard = {"52.5197", "10.00", "12280.0", "9.105", "9105.3", "7.6382", "2340.417", "1229.181"};
// The working group's results for the default inputs. The saturation pressure, 2340.417, equals
// the standard group's because the temperature is the same.
constexpr Texts kInitialWorking = {"13.1299", "-8.10", "766.3", "2.276", "2276.3", "1.8921", "2340.417", "307.295"};

// `what` names the group in failure messages, and the row index pins down the box.
void ExpectRows(const std::array<forms::ItemId, humidity::kResultRowCount>& boxes, const Texts& texts,
                const char* what) {
  for (std::size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(BoxText(boxes[i]), texts[i]) << what << ", row " << i;
}

// A real click, so the compute handler runs as it would for the user.
void PressCompute() { ClickItem(kWindow, kComputeButton); }

using HumidityPage = AppTest;

// The standard boxes start empty. One press fills both groups and leaves the input boxes' texts as
// they were.
TEST_F(HumidityPage, OneClickInTheInitialStateShowsBothGroups) {
  for (forms::ItemId box : kStandardRows) EXPECT_EQ(BoxText(box), "");
  PressCompute();
  ExpectRows(kStandardRows, kInitialStandard, "分组框3");
  ExpectRows(kWorkingRows, kInitialWorking, "分组框4");
  // The inputs are left as they were.
  EXPECT_EQ(BoxText(kValueBox), "10");
  EXPECT_EQ(BoxText(kTemperatureBox), "20");
}

// Of all the quantity labels, only the dew-point one is visible at start, matching list item 0.
TEST_F(HumidityPage, StartUpShowsTheDewPointLabelOnly) {
  for (forms::ItemId label : kQuantityLabels) EXPECT_EQ(Visible(label), label == kDewPointLabel) << std::hex << label;
}

// Each list index shows one label. Items 3 and 4, the two absolute-humidity units, share a label,
// and choosing 0 again brings back the dew-point label.
TEST_F(HumidityPage, ChoosingAMeasureShowsExactlyItsLabel) {
  const struct {
    int item;
    forms::ItemId shown;
  } choices[] = {{1, kRelativeLabel}, {2, kVolumeLabel}, {3, kAbsoluteLabel}, {4, kAbsoluteLabel},
                 {5, kMixingLabel},   {0, kDewPointLabel}};
  for (const auto& c : choices) {
    ChooseListItem(kMeasureList, c.item);
    for (forms::ItemId label : kQuantityLabels) EXPECT_EQ(Visible(label), label == c.shown) << "item " << c.item;
  }
  // A selection cleared by the program keeps the label shown.
  forms::WriteInt(kWindow, kMeasureList, forms::comboprop::kSelection, -1);
  app::handlers::onMeasureSelected();
  EXPECT_TRUE(Visible(kDewPointLabel));
}

TEST_F(HumidityPage, RelativeHumidityInFrostTypedWithFullWidthDigits) {
  ChooseListItem(kMeasureList, 1);  // "%"
  TypeInto(kValueBox, "50");
  // Full-width "－１０" through the input method.
  TypeInto(kTemperatureBox, Gbk("－１０"));
  ASSERT_EQ(BoxText(kTemperatureBox), Gbk("－１０"));
  PressCompute();
  // The vapour pressure is half the saturation pressure at 50 %: 260.099 / 2 gives 130.050.
  ExpectRows(kStandardRows, {"50.0000", "-17.58", "1285.1", "1.073", "1073.2", "0.7994", "260.099", "130.050"},
             "50 % at -10 ℃");
}

TEST_F(HumidityPage, BringingUpInBarOnTheSecondRadio) {
  // Clicking the second radio checks it and clears the first.
  ClickItem(kWindow, kBringUpRadio);
  ASSERT_TRUE(forms::ReadBool(kWindow, kBringUpRadio, forms::radioprop::kChecked));
  ASSERT_FALSE(forms::ReadBool(kWindow, kLetDownRadio, forms::radioprop::kChecked));
  ChooseListItem(kPressureUnitList, 1);  // bar
  TypeInto(kPressureBox, "3");
  PressCompute();
  // The working pressure does not touch the standard group, which shows the initial results
  // unchanged.
  ExpectRows(kStandardRows, kInitialStandard, "分组框3");
  // The working vapour pressure is four times the standard one, 1229.181 to 4916.722, while the
  // volume ratio stays 12280.0.
  ExpectRows(kWorkingRows, {"210.0789", "32.63", "12280.0", "36.421", "36421.3", "31.7214", "2340.417", "4916.722"},
             "3 bar brought up");
}

// The first press puts 10.00 in the dew-point box, so the later check proves the box is rewritten
// with the frost point for the new inputs.
TEST_F(HumidityPage, PpmInFrostShowsTheFrostPointNotAStaleDewPoint) {
  PressCompute();
  ASSERT_EQ(BoxText(kStdDewPoint), "10.00");
  ChooseListItem(kMeasureList, 2);  // ppm
  TypeInto(kValueBox, "1000");
  TypeInto(kTemperatureBox, "-5");
  PressCompute();
  EXPECT_EQ(BoxText(kStdDewPoint), "-20.22");
  // Consistent with the boxes below: vapour 101.224 over saturation 402.122 is about 25.17 %.
  EXPECT_EQ(BoxText(kStdRelative), "25.1724");
  EXPECT_EQ(BoxText(kStdSaturation), "402.122");
  EXPECT_EQ(BoxText(kStdVapour), "101.224");
}

// With both radios cleared, the working group is not recomputed. After a value of 0, it still
// shows the first press's results while the standard dew point becomes 0.00.
TEST_F(HumidityPage, NeitherRadioCheckedLeavesThePressureGroup) {
  PressCompute();
  forms::WriteBool(kWindow, kLetDownRadio, forms::radioprop::kChecked, false);
  forms::WriteBool(kWindow, kBringUpRadio, forms::radioprop::kChecked, false);
  TypeInto(kValueBox, "0");
  PressCompute();
  EXPECT_EQ(BoxText(kStdDewPoint), "0.00");
  ExpectRows(kWorkingRows, kInitialWorking, "分组框4 as before");
}

// Whatever lands in the value box, the press finishes and shows what the
// rules make of it: the longest number at the start, or 0.
TEST_F(HumidityPage, AnyTextInTheValueBox) {
  // Each text is written straight into the box's content property instead of being typed, so even
  // a megabyte of digits goes in whole.
  const struct {
    const char* name;
    std::string text;
    const char* dewPoint;  // ℃ td: the number itself, as 编辑框5 shows it
    const char* vapour;
  } cases[] = {
      {"nothing", "", "0.00", "611.856"},
      {"a lone minus", "-", "0.00", "611.856"},
      {"letters after digits", "12abc", "12.00", "1403.932"},
      {"letters only", "abc", "0.00", "611.856"},
      {"out of range: inf over inf", "1e400", "1.#INF", "-1.#IND"},
      {"full-width digits", Gbk("１２"), "12.00", "1403.932"},
      {"a megabyte of digits", std::string(1 << 20, '9'), "1.#INF", "-1.#IND"},
  };
  // Empty text, a lone minus and letters alone read as 0, giving a dew point of 0.00 and a vapour
  // pressure of 611.856. Digits followed by letters read as the leading 12. Values too large give
  // the infinity texts.
  for (const auto& c : cases) {
    forms::WriteText(kWindow, kValueBox, forms::editprop::kContent, c.text.c_str());
    PressCompute();
    EXPECT_EQ(BoxText(kStdDewPoint), c.dewPoint) << c.name;
    EXPECT_EQ(BoxText(kStdVapour), c.vapour) << c.name;
    // Compared through EXPECT_TRUE, so a failure does not print both texts, which in the megabyte
    // case would be huge.
    EXPECT_TRUE(BoxText(kValueBox) == c.text) << c.name << ": the typed text is not rewritten";
  }
}

}  // namespace
}  // namespace apptest
