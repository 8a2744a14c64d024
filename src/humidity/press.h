#pragma once
// One press of "计算" as arithmetic: what the window reads in, the state
// carried from the previous press, and which of the sixteen result boxes get
// which number. No texts and no windows: the window's handler and the command
// line both call computePress and format its numbers with resultDecimals.

#include <array>
#include <cstddef>

namespace humidity {

/// What the value box holds: the position of the chosen item in the measure
/// list ("℃ td", "%", "ppm", "g/m3", "mg/m3", "g/Kg").
enum class GivenMeasure : int {
  DewPoint = 0,
  RelativeHumidity = 1,
  VolumeRatio = 2,
  AbsoluteHumidity = 3,
  AbsoluteHumidityMg = 4,
  MixingRatio = 5,
};
inline constexpr int kMeasureCount = 6;

/// The unit of the entered gauge pressure: the position in the unit list
/// ("MPa", "bar", "mbar", "Pa").
enum class PressureUnit : int { MPa = 0, Bar = 1, Mbar = 2, Pa = 3 };
inline constexpr int kPressureUnitCount = 4;

/// Which of the two radio boxes is checked: let the gas down from the
/// working pressure to standard pressure, bring it up from standard to the
/// working pressure, or neither (the pressure stage does nothing).
enum class PressureDirection { CurrentToStandard, StandardToCurrent, None };

/// What one press carries to the next. All zero at program start; no press
/// clears it.
struct HumidityState {
  double vapourPressure = 0;            // e, Pa
  double saturationVapourPressure = 0;  // e_s at the air temperature, Pa
  double pressureRatio = 0;             // r, working over standard pressure
  double gaugePressure = 0;             // P_g, the entered gauge pressure in Pa
  double convertedVapourPressure = 0;   // e' after the pressure change, Pa
};

/// The eight rows of each result group, top to bottom.
enum class ResultRow : int {
  RelativeHumidity,    // %
  DewPoint,            // ℃
  VolumeRatio,         // ppm
  AbsoluteHumidity,    // g/m3
  AbsoluteHumidityMg,  // mg/m3
  MixingRatio,         // g/Kg
  SaturationPressure,  // pa
  VapourPressure,      // pa
};
inline constexpr std::size_t kResultRowCount = 8;

/// Decimals each row is shown with, the same in both groups.
inline constexpr std::array<int, kResultRowCount> kResultDecimals = {4, 2, 1, 3, 1, 4, 3, 3};
constexpr int resultDecimals(ResultRow row) { return kResultDecimals[static_cast<std::size_t>(row)]; }

/// One result: its number, and whether the press writes it at all (a box
/// not written keeps the text it showed before).
struct RowResult {
  double value = 0;
  bool written = false;
};

/// The eight rows of one group, indexed by ResultRow.
struct GroupResults {
  std::array<RowResult, kResultRowCount> rows{};
  RowResult& operator[](ResultRow r) { return rows[static_cast<std::size_t>(r)]; }
  const RowResult& operator[](ResultRow r) const { return rows[static_cast<std::size_t>(r)]; }
};

/// What a press reads from the window, as numbers. `measure` and
/// `pressureUnit` are list positions and may lie outside their lists (no
/// item selected).
struct PressInput {
  int measure = 0;         // k
  double value = 0;        // V, in the unit of the measure
  double temperature = 0;  // t, °C
  PressureDirection direction = PressureDirection::CurrentToStandard;
  int pressureUnit = 0;    // u
  double pressure = 0;     // p, gauge, in the unit u
};

struct PressResult {
  HumidityState state;    // to carry to the next press
  GroupResults standard;  // at 101325 Pa
  GroupResults working;   // after the pressure change
};

/// The standard-pressure stage. With `measure` outside the list nothing is
/// written and the state stays. Otherwise e_s is saturationPressure(t), e
/// comes from the given measure, and all eight rows are written; the dew
/// point is V itself for an entered dew point, dewPointMagnus(e) in air
/// above 0 °C and frostPointIce(e) at or below it.
GroupResults computeHumidity(int measure, double value, double temperature, HumidityState& state);

/// The pressure stage on the e and e_s of `state`. With no direction nothing
/// is written and the state stays. A unit outside the list keeps the ratio
/// and gauge pressure of the previous press. The dew point is always the
/// Magnus one; relative humidity is not capped at 100.
GroupResults convertForPressure(PressureDirection direction, int pressureUnit, double pressure,
                                double temperature, HumidityState& state);

/// Both stages of one press, from the state the previous press left.
PressResult computePress(const PressInput& input, const HumidityState& previous);

}  // namespace humidity
