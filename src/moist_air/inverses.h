#pragma once
// The inverse temperatures of a state: dew point, frost point and wet bulb,
// each a bracketed search that cannot fail to end. Temperatures in °C,
// pressures in Pa. Used by the state solver; the shells call Solve instead.

#include "moist_air/model.h"
#include "moist_air/saturation.h"

namespace moist_air {

/// Temperature tolerance of every inverse, K: well inside the 0.1 mK promised.
inline constexpr double kTemperatureTolerance = 1e-9;

/// f·e_s(t) over `phase` at total pressure p: the saturation vapour pressure
/// of water in the gas (f = 1 when the model leaves the factor out).
double SaturationInGas(Phase phase, double t, double p, const Model& model);

/// The t_d with f_w(t_d, p)·e_w(t_d) = e, searched from the boiling point at p
/// down to −150 °C; NaN when there is none (e ≤ 0, e ≥ p, or below the curve).
double DewPoint(double e, double p, const Model& model);

/// The mixing ratio W (kg water per kg dry air) that the adiabatic-saturation
/// balance gives for wet bulb `wet` at dry bulb t and pressure p: ASHRAE
/// Handbook—Fundamentals (2017), chapter 1, equation 33 for wet ≥ 0 °C (over
/// water) and equation 35 below (over ice), with the saturation mixing ratio
/// W_s* at `wet` taken with f. NaN when f·e_s(wet) ≥ p.
double WetBulbMixingRatio(double wet, double t, double p, const Model& model);

/// The dew point, frost point and wet bulb of one state with vapour
/// pressure e and mixing ratio w (kg/kg) at t and p:
/// - the dew point as DewPoint gives it;
/// - the frost point, the t_f with f_i(t_f, p)·e_i(t_f) = e, searched from
///   +0.01 °C down to −150 °C; NaN when there is none (it would lie above
///   +0.01 °C, or e ≤ 0);
/// - the thermodynamic wet bulb: the root of the water balance (wet ≥ 0 °C)
///   when it has one, else the root of the ice balance, else 0 °C; NaN when
///   w (NaN for a gas other than air, or no dry gas) or another input is not
///   a number.
/// The searches share ln e and make their first evaluations side by side.
struct StateInverses {
  double dew_point, frost_point, wet_bulb;
};
StateInverses InversesOf(double t, double e, double w, double p, const Model& model);

/// The enthalpy of moist air, kJ per kg of dry air, at t with mixing ratio w
/// (kg/kg): ASHRAE Fundamentals (2017) chapter 1, equation 32,
/// h = 1.006 t + W(2501 + 1.86 t).
double EnthalpyOf(double t, double w);
/// The mixing ratio (kg/kg) of air of enthalpy h at t: equation 32 solved for W.
double MixingRatioOfEnthalpy(double h, double t);

}  // namespace moist_air
