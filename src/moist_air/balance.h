#pragma once
// The adiabatic-saturation balance that defines the wet bulb: ASHRAE
// Handbook—Fundamentals (2017), chapter 1, equations 33 (over water) and 35
// (over ice), with the saturation mixing ratio at the wet bulb taken with f.
// Internal to the moist-air layer: the searches and the guesses use it.

#include <limits>

#include "moist_air/root.h"
#include "moist_air/saturation.h"

namespace moist_air {

/// Specific heats, kJ/(kg·K), of dry air and of water vapour.
inline constexpr double kCpAir = 1.006;
inline constexpr double kCpVapour = 1.86;

/// The enthalpy terms of the balance over water or ice: h − dh·t* is the
/// enthalpy of the vapour less that of the condensate, kJ/kg, and
/// cp_condensed the condensate's specific heat.
struct BalanceTerms {
  double h, dh, cp_condensed;
};
inline constexpr BalanceTerms kOverWater = {2501.0, 2.326, 4.186};
inline constexpr BalanceTerms kOverIce = {2830.0, 0.24, 2.1};

inline const BalanceTerms& TermsOver(Phase phase) { return phase == Phase::Water ? kOverWater : kOverIce; }

/// f·e_s of a saturation in the gas.
inline double SaturationOf(const InGasSaturation& g) { return g.es * ExpOfLnEnhancement(g.ln_f); }

/// W of the balance over `phase` at wet bulb `wet`, kg/kg, given the
/// saturation there; NaN when f·e_s(wet) ≥ p, where W_s* has no meaning.
double BalanceOf(const InGasSaturation& g, Phase phase, double wet, double t, double p);

/// The searches' view of the balance past saturation at p: the mixing ratio
/// is beyond any there.
inline constexpr double kBeyondAny = std::numeric_limits<double>::max();

/// The balance W − w multiplied out by (p − E)·d, which are positive, so that
/// it needs no division and stays smooth as E nears p:
///   N = (h − Δh·t*)·r·E − (p − E)·(c_p,a·(t − t*) + w·d),
///   d = h + c_p,v·t − c_cond·t*, E = f·e_s(t*), r = M_w/M_air.
/// Same sign and root as W − w, with its first and second derivatives in t*
/// (f's own curvature left out); kBeyondAny past saturation.
ValueSlope BalanceGap(const InGasSaturation& g, Phase phase, double wet, double t, double p, double w);

}  // namespace moist_air
