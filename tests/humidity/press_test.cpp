// One press of "计算" as the window shows it: computePress on the inputs and
// the carried state, each written number turned into its text by
// FormatNumber with its row's decimals; "·" marks a box the press leaves.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "humidity/formulas.h"
#include "humidity/press.h"
#include "humidity/pressure_units.h"
#include "values/format_number.h"
#include "values/owned_text.h"

namespace humidity {
namespace {

using Texts = std::array<std::string, kResultRowCount>;
// Shorthands for the two pressure radios and the state with neither checked.
constexpr auto kDown = PressureDirection::CurrentToStandard;
constexpr auto kUp = PressureDirection::StandardToCurrent;
constexpr auto kNeither = PressureDirection::None;
// Indices of the unit list as computePress takes them; -1, or an index past the list, selects no
// unit.
constexpr int kMPa = 0, kBar = 1, kMbar = 2, kPa = 3;
// Every row left unwritten by the press.
const Texts kNothing = {"·", "·", "·", "·", "·", "·", "·", "·"};

std::string Shown(double value, int decimals) {
  return std::string(values::OwnedText(values::FormatNumber(value, decimals, false)).view());
}

// Unwritten rows become "·"; written rows take their decimals from kResultDecimals, one entry per
// row.
Texts Shown(const GroupResults& group) {
  Texts out;
  for (std::size_t i = 0; i < kResultRowCount; ++i)
    out[i] = group.rows[i].written ? Shown(group.rows[i].value, kResultDecimals[i]) : "·";
  return out;
}

// Joining the eight texts makes a mismatch print the whole group in one failure message.
std::string Joined(const Texts& t) {
  std::string s;
  for (const auto& x : t) s += x + " | ";
  return s;
}

// Rows: 相对湿度, 露点, 体积比, 绝对湿度 g/m3, 绝对湿度 mg/m3, 混和比, 饱和蒸汽压, 蒸汽压.
struct PressCase {
  const char* name;
  // Input in order: measure index, entered value, temperature °C, direction, unit index and gauge
  // pressure in that unit.
  PressInput input;
  Texts standard, working;
};

// The 10 °C dew point at 20 °C at standard pressure.
const Texts kInitialStandard = {"52.5197", "10.00", "12280.0", "9.105", "9105.3", "7.6382", "2340.417", "1229.181"};
// At 0.3 MPa the ratio is 4, so e and RH are quartered: 1229.181 / 4 gives 307.295 and 52.5197 / 4
// gives 13.1299.
const Texts kLetDown = {"13.1299", "-8.10", "766.3", "2.276", "2276.3", "1.8921", "2340.417", "307.295"};
// Bringing up multiplies e and RH by 4, but the volume ratio stays 12280.0 because its total
// pressure is scaled by 4 as well.
const Texts kBroughtUp = {"210.0789", "32.63", "12280.0", "36.421", "36421.3", "31.7214", "2340.417", "4916.722"};

// Every press starts from the state of a fresh program (all zero).
const PressCase kPresses[] = {
    {"initial state: 10 ℃ td at 20 ℃, 0.3 MPa let down", {0, 10, 20, kDown, kMPa, 0.3}, kInitialStandard, kLetDown},
    {"0.3 MPa brought up", {0, 10, 20, kUp, kMPa, 0.3}, kInitialStandard, kBroughtUp},
    {"3 bar let down", {0, 10, 20, kDown, kBar, 3}, kInitialStandard, kLetDown},
    {"3000 mbar let down", {0, 10, 20, kDown, kMbar, 3000}, kInitialStandard, kLetDown},
    {"3 bar brought up", {0, 10, 20, kUp, kBar, 3}, kInitialStandard, kBroughtUp},
    {"3000 mbar brought up", {0, 10, 20, kUp, kMbar, 3000}, kInitialStandard, kBroughtUp},
    {"300000 Pa: 101325 Pa added, not 0.1 MPa", {0, 10, 20, kDown, kPa, 300000}, kInitialStandard,
     {"13.2600", "-7.99", "773.9", "2.299", "2298.9", "1.9109", "2340.417", "310.339"}},
    {"no pressure: the pressure stage's dew point is always Magnus", {0, 10, 20, kDown, kMPa, 0}, kInitialStandard,
     {"52.5197", "10.04", "12280.0", "9.105", "9105.3", "7.6382", "2340.417", "1229.181"}},
    {"50 % at 20 ℃", {1, 50, 20, kDown, kMPa, 0.3},
     {"50.0000", "9.31", "11684.0", "8.668", "8668.5", "7.2674", "2340.417", "1170.209"},
     {"12.5000", "-8.66", "729.5", "2.167", "2167.1", "1.8011", "2340.417", "292.552"}},
    {"50 % at -10 ℃: frost point of the ice form", {1, 50, -10, kUp, kBar, 3},
     {"50.0000", "-17.58", "1285.1", "1.073", "1073.2", "0.7994", "260.099", "130.050"},
     {"200.0000", "-1.94", "1285.1", "4.293", "4292.7", "3.2098", "260.099", "520.199"}},
    {"1000 ppm at 20 ℃", {2, 1000, 20, kNeither, kMPa, 0.3},
     {"4.3250", "-20.21", "1000.0", "0.750", "749.8", "0.6220", "2340.417", "101.224"}, kNothing},
    {"1000 ppm at -5 ℃: the frost point, not a stale dew point", {2, 1000, -5, kNeither, kMPa, 0.3},
     {"25.1724", "-20.22", "1000.0", "0.820", "819.7", "0.6220", "402.122", "101.224"}, kNothing},
    {"10 g/m3 at 25 ℃ reads back", {3, 10, 25, kNeither, kMPa, 0},
     {"43.3042", "11.71", "13736.4", "10.000", "10000.0", "8.5441", "3170.557", "1372.983"}, kNothing},
    {"10000 mg/m3 at 25 ℃: the same e", {4, 10000, 25, kNeither, kMPa, 0},
     {"43.3042", "11.71", "13736.4", "10.000", "10000.0", "8.5441", "3170.557", "1372.983"}, kNothing},
    {"7.6382 g/Kg at 20 ℃", {5, 7.6382, 20, kNeither, kMPa, 0},
     {"52.5198", "10.04", "12280.1", "9.105", "9105.3", "7.6382", "2340.417", "1229.183"}, kNothing},
    {"0 % at 20 ℃: only the dew point is not a number", {1, 0, 20, kDown, kMPa, 0.3},
     {"0.0000", "-1.#IND", "0.0", "0.000", "0.0", "0.0000", "2340.417", "0.000"},
     {"0.0000", "-1.#IND", "0.0", "0.000", "0.0", "0.0000", "2340.417", "0.000"}},
    {"air at exactly 0 ℃ takes the ice form", {1, 100, 0, kNeither, kMPa, 0},
     {"100.0000", "0.00", "6075.2", "4.864", "4864.3", "3.7788", "611.856", "611.856"}, kNothing},
    {"negative vapour pressure in frost: the indefinite NaN", {1, -1000000, -30.9, kNeither, kMPa, 0},
     {"-1000000.0000", "-1.#IND", "-773717.4", "-3105.634", "-3105633.8", "-481.2522", "34.646", "-346455.712"},
     kNothing},
    {"-0.1 MPa: ratio 0", {0, 10, 20, kDown, kMPa, -0.1}, kInitialStandard,
     {"1.#INF", "-1.#IND", "-1.#IND", "1.#INF", "1.#INF", "-1.#IND", "2340.417", "1.#INF"}},
    {"no measure selected: the pressure stage runs on the zero state", {-1, 10, 20, kDown, kMPa, 0.3}, kNothing,
     {"-1.#IND", "-1.#IND", "0.0", "0.000", "0.0", "0.0000", "0.000", "0.000"}},
    {"a seventh measure counts as none", {6, 10, 20, kNeither, kMPa, 0.3}, kNothing, kNothing},
};

// Each case starts from a zero state. 300000 Pa gives ratio (300000 + 101325) / 101325, not 4. A
// gauge pressure of 0 gives ratio 1, so only the dew point moves, to Magnus' 10.04. -0.1 MPa gives
// ratio 0 and so infinities. With measure -1 the working group is computed from zeros, where 0/0
// shows as "-1.#IND".
TEST(Press, WorkedExamples) {
  for (const PressCase& c : kPresses) {
    const PressResult r = computePress(c.input, HumidityState{});
    EXPECT_EQ(Joined(Shown(r.standard)), Joined(c.standard)) << c.name;
    EXPECT_EQ(Joined(Shown(r.working)), Joined(c.working)) << c.name;
  }
}

TEST(Press, StateAfterOnePress) {
  const PressResult r = computePress({0, 10, 20, kDown, kMPa, 0.3}, HumidityState{});
  // Two texts are checked, and both match kInitialStandard.
  EXPECT_EQ(Shown(r.state.vapourPressure, 3), "1229.181");
  EXPECT_EQ(Shown(r.state.saturationVapourPressure, 3), "2340.417");
  // The same expression is written out so EXPECT_EQ can hold bit for bit: 0.4 / 0.1 is 4.
  EXPECT_EQ(r.state.pressureRatio, (0.3 + 0.1) / 0.1);
  EXPECT_EQ(r.state.gaugePressure, 0.3 * 1000000.0);
  EXPECT_EQ(Shown(r.state.convertedVapourPressure, 3), "307.295");
  // With Pa the 101325 Pa atmosphere makes the ratio 3.96077 rather than 4.
  EXPECT_EQ(Shown(computePress({0, 10, 20, kDown, kPa, 300000}, {}).state.pressureRatio, 5), "3.96077");
}

TEST(Press, StateCarriesAcrossPresses) {
  const PressResult first = computePress({1, 50, 20, kDown, kMPa, 0.3}, HumidityState{});

  // Nothing selected in either list: e, e_s, the ratio and the gauge
  // pressure all come from the first press.
  const PressResult second = computePress({-1, 99, 99, kDown, 7, 99}, first.state);
  EXPECT_EQ(second.state.vapourPressure, first.state.vapourPressure);
  EXPECT_EQ(second.state.saturationVapourPressure, first.state.saturationVapourPressure);
  EXPECT_EQ(second.state.pressureRatio, first.state.pressureRatio);
  EXPECT_EQ(second.state.gaugePressure, first.state.gaugePressure);
  EXPECT_FALSE(second.standard[ResultRow::VapourPressure].written);
  EXPECT_EQ(Shown(second.working[ResultRow::VapourPressure].value, 3), "292.552");
  // The temperature of this press still counts for the absolute humidity.
  EXPECT_EQ(Shown(second.working[ResultRow::AbsoluteHumidity].value, 3),
            Shown(absoluteHumidity(first.state.vapourPressure / 4, 99), 3));

  // Neither radio checked: the working part of the state stays as well.
  const PressResult third = computePress({0, 10, 20, kNeither, kBar, 5}, second.state);
  EXPECT_EQ(third.state.pressureRatio, first.state.pressureRatio);
  EXPECT_EQ(third.state.convertedVapourPressure, second.state.convertedVapourPressure);
  EXPECT_NE(third.state.vapourPressure, first.state.vapourPressure);

  // Bringing up uses the ratio and leaves the gauge pressure of the last
  // let-down; its volume ratio takes r × 101325 as the total.
  const PressResult fourth = computePress({0, 10, 20, kUp, kBar, 9}, third.state);
  EXPECT_EQ(fourth.state.pressureRatio, 10.0);
  EXPECT_EQ(fourth.state.gaugePressure, first.state.gaugePressure);
  EXPECT_EQ(Shown(fourth.working[ResultRow::VolumeRatio].value, 1),
            Shown(volumeRatio(fourth.state.convertedVapourPressure, 10 * StandardPressure), 1));
}

TEST(Press, LettingDownWithAStaleUnitUsesTheStoredGaugePressureForTheVolumeRatio) {
  HumidityState s;
  s = computePress({0, 10, 20, kDown, kBar, 3}, s).state;  // r = 4, P_g = 300000
  // Unit -1 takes the stored ratio and gauge pressure, so the volume ratio's total is 300000 Pa
  // plus standard pressure.
  const PressResult r = computePress({0, 10, 20, kDown, -1, 0}, s);
  const double e2 = r.state.convertedVapourPressure;
  EXPECT_EQ(r.working[ResultRow::VolumeRatio].value, volumeRatio(e2, 300000 + StandardPressure));
}

TEST(PressureFormulas, FrostPointOfANegativePressureIsTheIndefiniteNan) {
  // FormatNumber writes the NaN of a negative pressure as "-1.#IND", and the absolute-zero result
  // of pressure 0 as "-273.16".
  EXPECT_EQ(Shown(frostPointIce(-1.0), 2), "-1.#IND");
  EXPECT_EQ(Shown(frostPointIce(0.0), 2), "-273.16");
}

// The pressure-unit page.
struct PageCase {
  const char* name;
  // The entered unit, its value and one expected text per page row, in PageUnit order.
  PageUnit from;
  double value;
  std::array<const char*, kPageUnitCount> texts;  // "·" for the source row
};

const PageCase kPageCases[] = {
    {"1 atm", PageUnit::Atm, 1, {"1.01325", "0.1013", "101.3250", "·", "1.0332", "760.0000", "14.6959"}},
    {"1 bar: the MPa row is written first", PageUnit::Bar, 1,
     {"·", "0.10000", "100.0000", "0.9869", "1.0197", "750.0617", "14.5038"}},
    {"0 PSI", PageUnit::Psi, 0, {"0.00000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "·"}},
    {"-2 kgf/cm2: linear, no offset", PageUnit::KgfCm2, -2,
     {"-1.96133", "-0.1961", "-196.1330", "-1.9357", "·", "-1471.1185", "-28.4467"}},
    {"1000 mmHg", PageUnit::MmHg, 1000, {"1.33322", "0.1333", "133.3224", "1.3158", "1.3595", "·", "19.3368"}},
};

TEST(PressurePage, Conversions) {
  for (const PageCase& c : kPageCases) {
    const PageConversion conv = convertPageUnits(c.from, c.value);
    for (std::size_t row = 0; row < kPageUnitCount; ++row) {
      // Decimals come from the conversion per row, not from a fixed table: MPa shows 0.1013 from 1
      // atm but 0.10000 from 1 bar.
      const std::string text = conv.written[row] ? Shown(conv.values[row], conv.decimals[row]) : "·";
      EXPECT_EQ(text, c.texts[row]) << c.name << ", row " << row;
    }
    // The source row holds the entered value exactly, though it is not written.
    EXPECT_EQ(conv.values[static_cast<std::size_t>(c.from)], c.value) << c.name;
  }
}

TEST(PressurePage, FactorsAreIndependentLiterals) {
  const auto bar = static_cast<std::size_t>(PageUnit::Bar);
  const auto atm = static_cast<std::size_t>(PageUnit::Atm);
  // Each factor is its own literal, so converting bar to atm and back does not multiply to exactly
  // 1.
  EXPECT_NE(kPageFactors[bar][atm] * kPageFactors[atm][bar], 1.0);
  EXPECT_EQ(kPageFactors[atm][static_cast<std::size_t>(PageUnit::MmHg)], 760.0);
}

}  // namespace
}  // namespace humidity
