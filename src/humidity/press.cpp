#include "humidity/press.h"

#include "humidity/formulas.h"

namespace humidity {
namespace {

// `es` is the saturation pressure at t, worked out once per press.
double vapourPressureOf(GivenMeasure k, double v, double t, double es) {
  switch (k) {
    case GivenMeasure::DewPoint: return vapourPressureFromDewPoint(v);
    case GivenMeasure::RelativeHumidity: return vapourPressureFromRelativeHumidityAt(v, es);
    case GivenMeasure::VolumeRatio: return vapourPressureFromVolumeRatio(v);
    case GivenMeasure::AbsoluteHumidity: return vapourPressureFromAbsoluteHumidity(v, t);
    case GivenMeasure::AbsoluteHumidityMg: return vapourPressureFromAbsoluteHumidityMg(v, t);
    case GivenMeasure::MixingRatio: return vapourPressureFromMixingRatio(v);
  }
  return 0;
}

struct PressureOfUnit {
  double ratio;  // r: the atmosphere of the unit added to the gauge pressure
  double gauge;  // P_g in Pa
};

// The atmosphere added is 0.1 MPa, 1 bar and 1000 mbar, but 101325 Pa: so
// 0.3 MPa and 300000 Pa give different ratios (4 and 3.96077).
PressureOfUnit pressureOf(PressureUnit u, double p) {
  switch (u) {
    case PressureUnit::MPa: return {(p + 0.1) / 0.1, p * 1000000.0};
    case PressureUnit::Bar: return {p + 1.0, p * 100000.0};
    case PressureUnit::Mbar: return {(p + 1000.0) / 1000.0, p * 100.0};
    case PressureUnit::Pa: return {(p + StandardPressure) / StandardPressure, p};
  }
  return {0, 0};
}

/// The eight rows of a group, all written, from a vapour pressure e, the
/// saturation pressure es, the air temperature t, the dew point to show and
/// the total pressure of the volume ratio.
GroupResults writtenRows(double e, double es, double t, double dewPoint, double totalPressure) {
  GroupResults out;
  const auto write = [&out](ResultRow row, double value) { out[row] = {value, true}; };
  write(ResultRow::RelativeHumidity, relativeHumidity(e, es));
  write(ResultRow::DewPoint, dewPoint);
  write(ResultRow::VolumeRatio, volumeRatio(e, totalPressure));
  write(ResultRow::AbsoluteHumidity, absoluteHumidity(e, t));
  write(ResultRow::AbsoluteHumidityMg, absoluteHumidityMg(e, t));
  write(ResultRow::MixingRatio, mixingRatio(e));
  write(ResultRow::SaturationPressure, es);
  write(ResultRow::VapourPressure, e);
  return out;
}

}  // namespace

GroupResults computeHumidity(int measure, double value, double temperature, HumidityState& state) {
  if (measure < 0 || measure >= kMeasureCount) return {};
  const auto k = static_cast<GivenMeasure>(measure);
  const double t = temperature;
  const double es = saturationPressure(t);
  const double e = vapourPressureOf(k, value, t, es);
  state.saturationVapourPressure = es;
  state.vapourPressure = e;

  // An entered dew point is shown as entered; otherwise the Magnus dew point
  // in air above 0 °C and the frost point of the ice form at or below it.
  double dewPoint = value;
  if (k != GivenMeasure::DewPoint) dewPoint = realGreater(t, 0.0) ? dewPointMagnus(e) : frostPointIce(e);

  return writtenRows(e, es, t, dewPoint, StandardPressure);
}

GroupResults convertForPressure(PressureDirection direction, int pressureUnit, double pressure,
                                double temperature, HumidityState& state) {
  if (direction == PressureDirection::None) return {};
  const bool letDown = direction == PressureDirection::CurrentToStandard;
  if (pressureUnit >= 0 && pressureUnit < kPressureUnitCount) {
    const PressureOfUnit p = pressureOf(static_cast<PressureUnit>(pressureUnit), pressure);
    state.pressureRatio = p.ratio;
    // Bringing the gas up does not use the gauge pressure and leaves it.
    if (letDown) state.gaugePressure = p.gauge;
  }
  const double r = state.pressureRatio;
  const double e = state.vapourPressure;
  const double es = state.saturationVapourPressure;
  const double converted = letDown ? e / r : e * r;
  state.convertedVapourPressure = converted;

  // The total pressure of the volume ratio: the gauge pressure plus 101325 Pa
  // when letting down, the ratio times 101325 Pa when bringing up.
  const double total = letDown ? state.gaugePressure + StandardPressure : r * StandardPressure;
  return writtenRows(converted, es, temperature, dewPointMagnus(converted), total);
}

PressResult computePress(const PressInput& input, const HumidityState& previous) {
  PressResult result;
  result.state = previous;
  result.standard = computeHumidity(input.measure, input.value, input.temperature, result.state);
  result.working = convertForPressure(input.direction, input.pressureUnit, input.pressure, input.temperature,
                                      result.state);
  return result;
}

}  // namespace humidity
