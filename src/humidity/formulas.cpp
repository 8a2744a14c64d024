#include "humidity/formulas.h"

#include <cmath>

#include "values/math_commands.h"

// Powers of ten and natural logarithms go through the program's own Power and
// NaturalLog, so the formulas give the same values as the commands.

namespace humidity {

bool realGreater(double a, double b) { return a - b > RealTolerance; }
bool realAtMost(double a, double b) { return a - b <= RealTolerance; }
bool realEqual(double a, double b) { return std::fabs(a - b) <= RealTolerance; }

double saturationPressureWater(double t) {
  const double T = t + KelvinOffset;
  const double a = T * WaterA - WaterB;
  const double b = T - WaterC;
  return values::Power(10.0, a / b);
}

double saturationPressureIce(double t) {
  const double T = t + KelvinOffset;
  return values::Power(10.0, IceA - IceB / T);
}

double saturationPressure(double t) {
  return realGreater(t, 0.0) ? saturationPressureWater(t) : saturationPressureIce(t);
}

double dewPointMagnus(double e) {
  if (realGreater(e, MagnusSwitchPressure)) {
    const double L = values::NaturalLog(e / MagnusWaterPressure);
    return (L * MagnusWaterC) / (MagnusWaterB - L);
  }
  const double L = values::NaturalLog(e / MagnusIcePressure);
  return (L * MagnusIceC) / (MagnusIceB - L);
}

double frostPointIce(double e) {
  // The C library's log10 of a negative number is a NaN with its sign bit
  // clear; an invalid operation of this program gives the indefinite one.
  const double lg = e < 0.0 ? values::IndefiniteNan() : std::log10(e);
  const double T = IceB / (IceA - lg);
  return T - KelvinOffset;
}

double relativeHumidity(double e, double es) { return (e / es) * 100.0; }

double volumeRatio(double e, double p) { return (e / (p - e)) * 1000000.0; }

double absoluteHumidity(double e, double t) {
  return (e * AbsoluteHumidityFactor) / (t + KelvinOffset);
}

double absoluteHumidityMg(double e, double t) {
  return ((e * AbsoluteHumidityFactor) / (t + KelvinOffset)) * 1000.0;
}

double mixingRatio(double e) { return (e * MixingRatioFactor) / (StandardPressure - e); }

double vapourPressureFromDewPoint(double td) { return saturationPressure(td); }

double vapourPressureFromRelativeHumidity(double rh, double t) {
  return vapourPressureFromRelativeHumidityAt(rh, saturationPressure(t));
}

double vapourPressureFromRelativeHumidityAt(double rh, double es) { return (rh * es) / 100.0; }

double vapourPressureFromVolumeRatio(double v) {
  return (v * StandardPressure) / (v + 1000000.0);
}

double vapourPressureFromAbsoluteHumidity(double a, double t) {
  return ((t + KelvinOffset) * a) / AbsoluteHumidityFactor;
}

double vapourPressureFromAbsoluteHumidityMg(double m, double t) {
  return ((t + KelvinOffset) * m) / AbsoluteHumidityFactorMg;
}

double vapourPressureFromMixingRatio(double x) {
  return (x * StandardPressure) / (x + MixingRatioFactor);
}

}  // namespace humidity
