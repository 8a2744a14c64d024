// The texts the result boxes show, made from the formulas and FormatNumber
// with each box's count of decimals, as a press of "计算" makes them: the
// formulas and the formatting checked end to end, without any window.

#include <gtest/gtest.h>

#include <string>

#include "humidity/formulas.h"
#include "values/format_number.h"
#include "values/owned_text.h"

namespace humidity {
namespace {

// Decimals of the result rows, the same in both output groups.
constexpr int kRelativeHumidityDecimals = 4;
// The same row decimals as in the press tests: two for dew points, three for pressures.
constexpr int kDewPointDecimals = 2;
constexpr int kVolumeRatioDecimals = 1;
constexpr int kAbsoluteHumidityDecimals = 3;
constexpr int kAbsoluteHumidityMgDecimals = 1;
constexpr int kMixingRatioDecimals = 4;
constexpr int kPressureDecimals = 3;

std::string Shown(double value, int decimals) {
  return std::string(values::OwnedText(values::FormatNumber(value, decimals, false)).view());
}

// The eight texts of one output group, row by row.
struct Shown8 {
  // Row order of one output group, as the comment above kPressureCases' rows lists them.
  std::string relativeHumidity, dewPoint, volumeRatio, absolute, absoluteMg, mixingRatio, saturation, vapour;
};

// Equality and printing let EXPECT_EQ compare a whole group and print all eight texts on failure.
bool operator==(const Shown8& a, const Shown8& b) {
  return a.relativeHumidity == b.relativeHumidity && a.dewPoint == b.dewPoint && a.volumeRatio == b.volumeRatio &&
         a.absolute == b.absolute && a.absoluteMg == b.absoluteMg && a.mixingRatio == b.mixingRatio &&
         a.saturation == b.saturation && a.vapour == b.vapour;
}

std::ostream& operator<<(std::ostream& out, const Shown8& s) {
  return out << s.relativeHumidity << " | " << s.dewPoint << " | " << s.volumeRatio << " | " << s.absolute << " | "
             << s.absoluteMg << " | " << s.mixingRatio << " | " << s.saturation << " | " << s.vapour;
}

// The measures of the list, in its order.
enum class Measure { DewPoint, RelativeHumidity, VolumeRatio, AbsoluteHumidity, AbsoluteHumidityMg, MixingRatio };

struct Standard {
  // e and es are kept beside the texts so the pressure stage can start from them.
  double e, es;
  Shown8 texts;
};

// The standard-pressure stage: the entered measure to e, then every row.
Standard AtStandardPressure(Measure k, double v, double t) {
  // es always follows the entered temperature, whatever the measure.
  const double es = saturationPressure(t);
  double e = 0;
  switch (k) {
    case Measure::DewPoint: e = vapourPressureFromDewPoint(v); break;
    case Measure::RelativeHumidity: e = vapourPressureFromRelativeHumidity(v, t); break;
    case Measure::VolumeRatio: e = vapourPressureFromVolumeRatio(v); break;
    case Measure::AbsoluteHumidity: e = vapourPressureFromAbsoluteHumidity(v, t); break;
    case Measure::AbsoluteHumidityMg: e = vapourPressureFromAbsoluteHumidityMg(v, t); break;
    case Measure::MixingRatio: e = vapourPressureFromMixingRatio(v); break;
  }
  // An entered dew point is shown as entered (10.00, not Magnus' 10.04). Above 0 °C by the
  // tolerance it is Magnus. At or below 0 °C only an entered RH gives a frost point; any other
  // measure leaves the box "(unchanged)", as 1000 ppm at -5 °C shows. At exactly 0 °C, 100 % gives
  // a frost point of 0.00.
  std::string dew = "(unchanged)";
  if (k == Measure::DewPoint)
    dew = Shown(v, kDewPointDecimals);
  else if (realGreater(t, 0.0))
    dew = Shown(dewPointMagnus(e), kDewPointDecimals);
  else if (k == Measure::RelativeHumidity)
    dew = Shown(frostPointIce(e), kDewPointDecimals);
  // Texts in Shown8's order; the volume ratio here is taken against standard pressure.
  return {e, es,
          {Shown(relativeHumidity(e, es), kRelativeHumidityDecimals), dew,
           Shown(volumeRatio(e, StandardPressure), kVolumeRatioDecimals),
           Shown(absoluteHumidity(e, t), kAbsoluteHumidityDecimals),
           Shown(absoluteHumidityMg(e, t), kAbsoluteHumidityMgDecimals), Shown(mixingRatio(e), kMixingRatioDecimals),
           Shown(es, kPressureDecimals), Shown(e, kPressureDecimals)}};
}

struct StandardCase {
  const char* name;
  Measure measure;
  double value, t;
  Shown8 texts;
};

const StandardCase kStandardCases[] = {
    {"initial state: 10 ℃ td at 20 ℃", Measure::DewPoint, 10, 20,
     {"52.5197", "10.00", "12280.0", "9.105", "9105.3", "7.6382", "2340.417", "1229.181"}},
    {"50 % at 20 ℃", Measure::RelativeHumidity, 50, 20,
     {"50.0000", "9.31", "11684.0", "8.668", "8668.5", "7.2674", "2340.417", "1170.209"}},
    {"50 % at -10 ℃: frost point of the ice form", Measure::RelativeHumidity, 50, -10,
     {"50.0000", "-17.58", "1285.1", "1.073", "1073.2", "0.7994", "260.099", "130.050"}},
    {"1000 ppm at 20 ℃", Measure::VolumeRatio, 1000, 20,
     {"4.3250", "-20.21", "1000.0", "0.750", "749.8", "0.6220", "2340.417", "101.224"}},
    {"1000 ppm at -5 ℃: no dew point", Measure::VolumeRatio, 1000, -5,
     {"25.1724", "(unchanged)", "1000.0", "0.820", "819.7", "0.6220", "402.122", "101.224"}},
    {"10 g/m3 at 25 ℃ reads back", Measure::AbsoluteHumidity, 10, 25,
     {"43.3042", "11.71", "13736.4", "10.000", "10000.0", "8.5441", "3170.557", "1372.983"}},
    {"10000 mg/m3 at 25 ℃: the same e", Measure::AbsoluteHumidityMg, 10000, 25,
     {"43.3042", "11.71", "13736.4", "10.000", "10000.0", "8.5441", "3170.557", "1372.983"}},
    {"7.6382 g/Kg at 20 ℃", Measure::MixingRatio, 7.6382, 20,
     {"52.5198", "10.04", "12280.1", "9.105", "9105.3", "7.6382", "2340.417", "1229.183"}},
    // e = 0: every row finite but the dew point, the logarithm's invalid result.
    {"0 % at 20 ℃", Measure::RelativeHumidity, 0, 20,
     {"0.0000", "-1.#IND", "0.0", "0.000", "0.0", "0.0000", "2340.417", "0.000"}},
    {"air at exactly 0 ℃ takes the ice form", Measure::RelativeHumidity, 100, 0,
     {"100.0000", "0.00", "6075.2", "4.864", "4864.3", "3.7788", "611.856", "611.856"}},
};

TEST(ShownTexts, StandardPressure) {
  for (const auto& c : kStandardCases)
    EXPECT_EQ(AtStandardPressure(c.measure, c.value, c.t).texts, c.texts) << c.name;
}

// The same e gives 10.00 as entered but 10.04 through Magnus.
TEST(ShownTexts, EnteredDewPointAgainstTheMagnusDewPoint) {
  const Standard s = AtStandardPressure(Measure::DewPoint, 10, 20);
  EXPECT_EQ(s.texts.dewPoint, "10.00");
  EXPECT_EQ(Shown(dewPointMagnus(s.e), kDewPointDecimals), "10.04");
}

// The pressure stage: a gauge pressure in one of four units.
enum class Unit { MPa, Bar, Mbar, Pa };
enum class Direction { CurrentToStandard, StandardToCurrent };

struct Pressure {
  // ratio scales e between the two pressures; gauge is the gauge pressure in Pa.
  double ratio, gauge;
};

Pressure PressureOf(Unit u, double p) {
  switch (u) {
    // MPa, bar and mbar take one atmosphere as 0.1 MPa, 1 bar or 1000 mbar, so 0.3 MPa, 3 bar and
    // 3000 mbar all give ratio 4; Pa adds 101325, so 300000 Pa gives 3.96077.
    case Unit::MPa: return {(p + 0.1) / 0.1, p * 1000000};
    case Unit::Bar: return {p + 1, p * 100000};
    case Unit::Mbar: return {(p + 1000) / 1000, p * 100};
    case Unit::Pa: return {(p + 101325) / 101325, p};
  }
  // Not reached for the four enumerators; it returns a zero ratio and gauge.
  return {};
}

Shown8 ForPressure(const Standard& s, double t, Direction d, Unit u, double p) {
  const Pressure pr = PressureOf(u, p);
  const bool down = d == Direction::CurrentToStandard;
  // Letting down divides e by the ratio and bringing up multiplies it; es stays the standard
  // stage's value.
  const double e2 = down ? s.e / pr.ratio : s.e * pr.ratio;
  // Brought up at ratio 4, the total is 4 × standard pressure, so e·4 / (4·P − 4·e) equals the
  // standard-pressure volume ratio, 12280.0.
  const double total = down ? pr.gauge + StandardPressure : pr.ratio * StandardPressure;
  return {Shown(relativeHumidity(e2, s.es), kRelativeHumidityDecimals),
          Shown(dewPointMagnus(e2), kDewPointDecimals),
          Shown((e2 / (total - e2)) * 1000000, kVolumeRatioDecimals),
          Shown(absoluteHumidity(e2, t), kAbsoluteHumidityDecimals),
          Shown(absoluteHumidityMg(e2, t), kAbsoluteHumidityMgDecimals),
          Shown(mixingRatio(e2), kMixingRatioDecimals),
          Shown(s.es, kPressureDecimals),
          Shown(e2, kPressureDecimals)};
}

struct PressureCase {
  const char* name;
  Direction direction;
  Unit unit;
  double p;
  Shown8 texts;
};

const Shown8 kLetDown = {"13.1299", "-8.10", "766.3", "2.276", "2276.3", "1.8921", "2340.417", "307.295"};
const Shown8 kBroughtUp = {"210.0789", "32.63", "12280.0", "36.421", "36421.3", "31.7214", "2340.417", "4916.722"};

// From the initial state (10 ℃ td at 20 ℃).
const PressureCase kPressureCases[] = {
    {"0.3 MPa let down", Direction::CurrentToStandard, Unit::MPa, 0.3, kLetDown},
    {"0.3 MPa brought up", Direction::StandardToCurrent, Unit::MPa, 0.3, kBroughtUp},
    {"3 bar let down", Direction::CurrentToStandard, Unit::Bar, 3, kLetDown},
    {"3000 mbar let down", Direction::CurrentToStandard, Unit::Mbar, 3000, kLetDown},
    {"3 bar brought up", Direction::StandardToCurrent, Unit::Bar, 3, kBroughtUp},
    {"3000 mbar brought up", Direction::StandardToCurrent, Unit::Mbar, 3000, kBroughtUp},
    {"300000 Pa: 101325 Pa added", Direction::CurrentToStandard, Unit::Pa, 300000,
     {"13.2600", "-7.99", "773.9", "2.299", "2298.9", "1.9109", "2340.417", "310.339"}},
    {"no pressure: the Magnus dew point", Direction::CurrentToStandard, Unit::MPa, 0,
     {"52.5197", "10.04", "12280.0", "9.105", "9105.3", "7.6382", "2340.417", "1229.181"}},
};

TEST(ShownTexts, PressureStage) {
  const Standard s = AtStandardPressure(Measure::DewPoint, 10, 20);
  for (const auto& c : kPressureCases) EXPECT_EQ(ForPressure(s, 20, c.direction, c.unit, c.p), c.texts) << c.name;
  // (0.3 + 0.1) / 0.1 is 4, while (300000 + 101325) / 101325 is 3.96077.
  EXPECT_EQ(Shown(PressureOf(Unit::MPa, 0.3).ratio, 5), "4.00000");
  EXPECT_EQ(Shown(PressureOf(Unit::Pa, 300000).ratio, 5), "3.96077");
}

TEST(ShownTexts, ZeroRatioGivesNonFiniteTexts) {
  const Standard s = AtStandardPressure(Measure::DewPoint, 10, 20);
  // -0.1 MPa makes the ratio (−0.1 + 0.1) / 0.1 = 0, so e / 0 and then RH are infinite, which
  // FormatNumber writes as "1.#INF".
  const Shown8 texts = ForPressure(s, 20, Direction::CurrentToStandard, Unit::MPa, -0.1);
  EXPECT_EQ(texts.vapour, "1.#INF");
  EXPECT_EQ(texts.relativeHumidity, "1.#INF");
}

}  // namespace
}  // namespace humidity
