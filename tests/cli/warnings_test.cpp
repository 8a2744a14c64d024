// Warnings of a press: each condition at its boundary, and the result texts
// untouched by them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cli/press_texts.h"
#include "cli/warnings.h"

namespace cli {
namespace {

// The ints fill the measure and unit slots of humidity::PressInput by position. Index 2 of the
// unit list is not used by any row here, so kPa is 3.
constexpr auto kDown = humidity::PressureDirection::CurrentToStandard;
constexpr auto kUp = humidity::PressureDirection::StandardToCurrent;
constexpr int kTd = 0, kRh = 1;
constexpr int kMPa = 0, kBar = 1, kPa = 3;

// W casts a single Warning to a WarningSet, and the expected sets below are ORs of these. That
// only works if every enumerator is its own bit, which the Texts test relies on when it builds
// each Warning as 1u << i.
constexpr WarningSet W(Warning w) { return static_cast<WarningSet>(w); }
constexpr WarningSet kNone = 0;
constexpr WarningSet kRhStd = W(Warning::SupersaturatedAtStandard);
constexpr WarningSet kRhWork = W(Warning::SupersaturatedAtWorking);
constexpr WarningSet kEStd = W(Warning::VapourAboveTotalAtStandard);
constexpr WarningSet kEWork = W(Warning::VapourAboveTotalAtWorking);
constexpr WarningSet kNegative = W(Warning::NegativeVapourPressure);
constexpr WarningSet kVacuum = W(Warning::NoWorkingPressure);
constexpr WarningSet kTemperature = W(Warning::TemperatureOutOfRange);
constexpr WarningSet kNotFinite = W(Warning::NotFinite);
constexpr WarningSet kDry = W(Warning::NoWaterVapour);

struct WarningCase {
  const char* name;
  humidity::PressInput input;
  WarningSet expected;
};

// Each row must produce exactly this set, not just include it. Several rows sit on either side of
// a limit: 100.0001 % warns but 100.00004 % does not, and -100 ℃ and 200 ℃ pass while -100.5 ℃ and
// 200.01 ℃ warn. The last two rows show that dry air and an infinite pressure are both reported,
// not one in place of the other.
const WarningCase kCases[] = {
    {"the window's first press", {kTd, 10, 20, kDown, kMPa, 0.3}, kNone},
    {"saturated exactly: the text reads 100.0000", {kRh, 100, 20, kDown, kMPa, 0.3}, kNone},
    {"dew point at the air temperature", {kTd, 20, 20, kDown, kMPa, 0}, kNone},
    {"a hair above saturation, shown as 100.0001", {kRh, 100.0001, 20, kDown, kMPa, 0.3}, kRhStd},
    {"below the shown rounding: 100.00004", {kRh, 100.00004, 20, kDown, kMPa, 0.3}, kNone},
    {"compressed past saturation", {kRh, 50, -10, kUp, kBar, 3}, kRhWork},
    {"dew point above boiling at 1 atm", {kTd, 105, 20, kDown, kMPa, 0.3}, kRhStd | kRhWork | kEStd},
    {"brought up: vapour above total at both", {kTd, 105, 110, kUp, kBar, 1}, kRhWork | kEStd | kEWork},
    {"let down into a partial vacuum", {kTd, 10, 20, kDown, kMPa, -0.09}, kRhWork | kEWork},
    {"exactly vacuum: ratio 0", {kTd, 10, 20, kDown, kMPa, -0.1}, kRhWork | kVacuum},
    {"below vacuum", {kTd, 10, 20, kDown, kPa, -200000}, kVacuum},
    {"negative humidity", {kRh, -5, 20, kDown, kMPa, 0.3}, kNegative},
    {"coldest accepted", {kRh, 50, -100, kDown, kMPa, 0.3}, kNone},
    {"too cold", {kRh, 50, -100.5, kDown, kMPa, 0.3}, kTemperature},
    {"hottest accepted", {kRh, 1, 200, kDown, kMPa, 0.3}, kNone},
    {"too hot", {kRh, 1, 200.01, kDown, kMPa, 0.3}, kTemperature},
    {"dry air: its dew point is no fault", {kRh, 0, 20, kDown, kMPa, 0.3}, kDry},
    {"an infinite gauge pressure", {kTd, 10, 20, kDown, kMPa, HUGE_VAL}, kNotFinite},
    {"an infinite gauge pressure on dry air", {kRh, 0, 20, kUp, kMPa, HUGE_VAL}, kDry | kNotFinite},
};

// FindWarnings receives both the input and RunPress's result, so a warning may come from either.
// On failure, the message spells out the set that was found.
TEST(Warnings, Table) {
  for (const WarningCase& c : kCases) {
    const WarningSet found = FindWarnings(c.input, RunPress(c.input));
    EXPECT_EQ(found, c.expected) << c.name << ": " << DescribeWarnings(found);
  }
}

// An empty set describes as an empty string. More than one warning is joined with "; ", as the
// two-warning example shows.
TEST(Warnings, Texts) {
  EXPECT_EQ(DescribeWarnings(kNone), "");
  EXPECT_EQ(DescribeWarnings(kRhWork | kVacuum),
            "relative humidity above 100 % at working pressure; working pressure at or below 0 Pa absolute");
  // Each bit from 0 up to kWarningCount - 1 must have a non-empty text, so an enumerator added
  // without one fails here.
  for (int i = 0; i < kWarningCount; ++i) EXPECT_STRNE(WarningText(static_cast<Warning>(1u << i)), "") << i;
}

}  // namespace
}  // namespace cli
