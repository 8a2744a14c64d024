#pragma once
// The physical formulas of the humidity computation: saturation vapour
// pressure over water and ice, the dew point (Magnus) and the frost point, and
// the six humidity measures in both directions. Pure functions of reals;
// nothing is limited or reported, so out-of-domain input flows on as IEEE
// infinities and not-a-numbers.

namespace humidity {

/// Added to a Celsius temperature wherever a formula wants an absolute
/// temperature. It is 273.16, the triple point of water in kelvin, not 273.15,
/// the Celsius zero: every stored result and every worked example of the
/// program depends on it, so it stays, and the absolute temperatures here run
/// 0.01 K above the thermodynamic ones.
inline constexpr double KelvinOffset = 273.16;
/// Tolerance of every comparison between two reals in the computation.
inline constexpr double RealTolerance = 1e-7;
/// Total pressure at standard conditions, Pa.
inline constexpr double StandardPressure = 101325.0;

// Saturation vapour pressure e, Pa, at T = t + KelvinOffset for t in °C. The
// water and ice constants are those used with the saturation water vapour
// pressure tables of the national standard GB/T 11605-2005 (湿度测量方法).
// Over water an Antoine-type fit: lg e = (A·T - B) / (T - C).
inline constexpr double WaterA = 10.286;
inline constexpr double WaterB = 2148.4909;
inline constexpr double WaterC = 35.85;
// Over ice the integrated Clausius–Clapeyron equation: lg e = A - B / T.
inline constexpr double IceA = 12.5633;
inline constexpr double IceB = 2670.59;
// Magnus coefficient pairs of the WMO Guide to Meteorological Instruments and
// Methods of Observation (WMO-No. 8): over water (611.12 Pa, not 611.2) and
// over ice; the switch pressure chooses between them.
inline constexpr double MagnusWaterPressure = 611.12;
inline constexpr double MagnusWaterB = 17.62;
inline constexpr double MagnusWaterC = 243.12;
inline constexpr double MagnusIcePressure = 611.2;
inline constexpr double MagnusIceB = 22.46;
inline constexpr double MagnusIceC = 272.62;
inline constexpr double MagnusSwitchPressure = 611.213;

/// g/m³ per (Pa/K), and the same for mg/m³.
inline constexpr double AbsoluteHumidityFactor = 2.171622;
inline constexpr double AbsoluteHumidityFactorMg = 2171.622;
/// Mixing ratio factor, g/kg.
inline constexpr double MixingRatioFactor = 622.0;

/// a is greater than b: a - b > RealTolerance.
bool realGreater(double a, double b);
/// a is at most b: a - b <= RealTolerance.
bool realAtMost(double a, double b);
/// a equals b: |a - b| <= RealTolerance.
bool realEqual(double a, double b);

/// Saturation vapour pressure over water, Pa, of a temperature in °C.
double saturationPressureWater(double t);
/// Saturation vapour pressure over ice, Pa; 0 at t = -273.16.
double saturationPressureIce(double t);
/// The water form when t is above 0 °C (t > 1e-7), else the ice form.
double saturationPressure(double t);
/// Dew point, °C, of a vapour pressure in Pa by the inverted Magnus formula;
/// at or below the switch pressure the ice pair gives a frost point. NaN for
/// e <= 0.
double dewPointMagnus(double e);
/// Frost point, °C: the exact inverse of saturationPressureIce; -273.16 for
/// e = 0 and the indefinite not-a-number for e < 0.
double frostPointIce(double e);

// Forward: from the vapour pressure e (Pa).
/// RH in % against the saturation pressure es.
double relativeHumidity(double e, double es);
/// ppm of water vapour against the remaining gas at total pressure p.
double volumeRatio(double e, double p);
/// g/m³ at t °C.
double absoluteHumidity(double e, double t);
/// mg/m³ at t °C.
double absoluteHumidityMg(double e, double t);
/// g/kg, always against the standard pressure.
double mixingRatio(double e);

// Backward: each gives the vapour pressure e in Pa.
double vapourPressureFromDewPoint(double td);
double vapourPressureFromRelativeHumidity(double rh, double t);
/// The same with the saturation pressure at the air temperature already
/// known: (rh × es) / 100.
double vapourPressureFromRelativeHumidityAt(double rh, double es);
double vapourPressureFromVolumeRatio(double v);
double vapourPressureFromAbsoluteHumidity(double a, double t);
double vapourPressureFromAbsoluteHumidityMg(double m, double t);
double vapourPressureFromMixingRatio(double x);

}  // namespace humidity
