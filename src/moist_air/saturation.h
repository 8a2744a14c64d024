#pragma once
// Saturation of water vapour over a plane surface of water or ice, and the
// enhancement factor of water vapour in air. Temperatures in °C, pressures in
// Pa. Outside their fitted ranges the formulas are extrapolated as written.

namespace moist_air {

/// The phase a saturation refers to.
enum class Phase : unsigned char { Water, Ice };

/// Saturation vapour pressure of pure water vapour over liquid water
/// (supercooled below 0 °C), Pa. Fitted over −100…+100 °C.
double SaturationPressureWater(double t);

/// Saturation vapour pressure over ice, Pa. Fitted over −100…+0.01 °C.
double SaturationPressureIce(double t);

/// The saturation pressure of `phase` at t.
double SaturationPressure(Phase phase, double t);

/// ln e_s(t) over `phase` (Pa), and its derivative d ln e_s / dt (1/K).
double LnSaturationPressure(Phase phase, double t);
double LnSaturationPressureSlope(Phase phase, double t);

/// ln e_s(t) over `phase` with its first and second derivatives in t (1/K,
/// 1/K²), from one evaluation.
struct LnSaturation {
  double value, slope, curvature;
};
LnSaturation LnSaturationPressureWithSlopes(Phase phase, double t);

/// The enhancement factor f(t, P) of water vapour in air over `phase`: the
/// saturation vapour pressure in air at total pressure p is f·e_s(t).
/// Water uses the 0…100 °C set from 0 °C up (extrapolated above 100 °C) and
/// the −50…0 °C set below 0 °C (extrapolated below −50 °C); ice uses its
/// −100…0 °C set everywhere.
double EnhancementFactor(Phase phase, double t, double p);

/// The same with e_s(t) over `phase` already at hand.
double EnhancementFactorGiven(Phase phase, double t, double p, double es);
/// f = e^u from u = ln f: a short series where |u| < 0.03 (in air up to
/// about 8 bar), which needs no exponential, std::exp beyond.
double ExpOfLnEnhancement(double u);
/// ln f of EnhancementFactorGiven.
double LnEnhancementFactorGiven(Phase phase, double t, double p, double es);
/// f·e_s(t) over `phase` at total pressure p, for the searches, from one
/// evaluation: ln(f·e_s) and its slope in t, the curvature of ln e_s (f's own
/// is far smaller), e_s itself and ln f. f = 1 without `enhancement`.
struct InGasSaturation {
  double ln, slope, curvature, es, ln_f;
};
InGasSaturation LnSaturationInGasWithSlopes(Phase phase, double t, double p, bool enhancement);

/// The temperature at which the saturation pressure over water equals p (the
/// boiling point at p, where f = 1), °C; NaN when p is not positive.
double BoilingPoint(double p);

}  // namespace moist_air
