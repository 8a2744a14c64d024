#include "moist_air/inverses.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "moist_air/constants.h"
#include "moist_air/root.h"

namespace moist_air {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The first guesses of the dew- and frost-point searches: the inverse of
// Hardy's formulas as a ratio of cubics in y = ln e_s (Pa), T = P(y)/Q(y) in
// kelvin, fitted by scripts/fit_saturation_inverse.py over −100…+100 °C over
// water (within 6e-5 K) and −100…+0.01 °C over ice (within 2e-6 K). Outside
// those ranges of y, the Magnus form with the WMO (2008) coefficients, good to
// a few tenths of a kelvin between −45 and +60 °C. The searches do not depend
// on a guess being right.
struct InverseFit {
  double y_low, y_high;
  std::array<double, 4> p, q;
  double magnus_b, magnus_c;
};
constexpr InverseFit kWaterInverse = {
    -5.622001521250615, 11.527003601617558,
    {207.9823306276336, -19.958268858572527, 0.462401684542682, -1.863604404565844e-05},
    {1.0, -0.13224589688690339, 0.00559736070189687, -7.437867464687997e-05},
    17.62, 243.12};
constexpr InverseFit kIceInverse = {
    -6.569946612779812, 6.41617185969349,
    {212.57969059766225, -11.72139952751199, 0.2449477491600557, 4.866221419858735e-05},
    {1.0, -0.08972445463491929, 0.0030680472446205087, -4.0696267882722736e-05},
    22.46, 272.62};
constexpr double kLnMagnusE0 = 6.415424237852311;  // ln 611.2 Pa

// The t (°C) at which e_s over the fit's phase is e^y.
double SaturationInverse(double y, const InverseFit& fit) {
  if (!(y >= fit.y_low && y <= fit.y_high)) {
    const double l = y - kLnMagnusE0;
    return fit.magnus_c * l / (fit.magnus_b - l);
  }
  const auto& p = fit.p;
  const auto& q = fit.q;
  return (p[0] + y * (p[1] + y * (p[2] + y * p[3]))) / (q[0] + y * (q[1] + y * (q[2] + y * q[3]))) - kKelvinOffset;
}

// The dew (frost) point's first guess for vapour pressure e = exp(ln_e): the
// inverse at ln e, then again at ln e − ln f, with f taken at the first point
// and e_s ≈ e there. At the atmosphere it lies within about 1e-3 K of the
// root, so the search ends after one evaluation.
double PointGuess(Phase phase, double ln_e, double e, double p, const Model& model) {
  const InverseFit& fit = phase == Phase::Water ? kWaterInverse : kIceInverse;
  const double first = SaturationInverse(ln_e, fit);
  if (!model.enhancement || !(first >= kFittedLow && first <= kFittedHigh)) return first;
  return SaturationInverse(ln_e - LnEnhancementFactorGiven(phase, first, p, e), fit);
}

// First step of a bracket search from a good guess, K.
constexpr double kGuessStep = 0.5;

// ASHRAE Fundamentals (2017) chapter 1, equations 33 and 35: the specific
// heats and latent heats of the adiabatic-saturation balance, kJ/kg and
// kJ/(kg·K).
constexpr double kCpAir = 1.006;      // dry air
constexpr double kCpVapour = 1.86;    // water vapour
struct BalanceTerms { double h, dh, cp_condensed; };  // h − dh·t*: h_g − h_condensed
constexpr BalanceTerms kOverWater = {2501.0, 2.326, 4.186};
constexpr BalanceTerms kOverIce = {2830.0, 0.24, 2.1};

// The lowest wet bulb searched, °C.
constexpr double kWetBulbLow = kSearchLow;

// The size of the last Newton step, K. The steps converge quadratically:
// after a step of d the root is within about d²/T for the saturation curves
// and 0.03·d² for the wet-bulb balance, so after 1e-3 K within 3e-8 K.
constexpr double kNewtonStop = 1e-3;

// The relative rounding of a balance evaluated where it holds exactly.
constexpr double kBalanceRounding = 1e-12;

double RootOr(std::optional<double> root) { return root ? *root : kNaN; }

using InGas = InGasSaturation;

InGas LnSaturationInGas(Phase phase, double t, double p, const Model& model) {
  return LnSaturationInGasWithSlopes(phase, t, p, model.enhancement);
}

// f·e_s(t) of an InGas.
double SaturationOf(const InGas& g) { return g.es * ExpOfLnEnhancement(g.ln_f); }

// W of the balance over `phase` at wet bulb `wet` (NaN when f·e_s(wet) ≥ p,
// where W_s* has no meaning), given f·e_s there.
double BalanceOf(const InGas& g, Phase phase, double wet, double t, double p) {
  const BalanceTerms& b = phase == Phase::Water ? kOverWater : kOverIce;
  const double E = SaturationOf(g);
  if (!(E < p)) return kNaN;
  const double ws = (kMolarMassWater / kMolarMassAir) * E / (p - E);
  return ((b.h - b.dh * wet) * ws - kCpAir * (t - wet)) / (b.h + kCpVapour * t - b.cp_condensed * wet);
}

// The search's view of the balance: past saturation at p the mixing ratio is
// beyond any, so the balance counts as far above w there.
constexpr double kBeyondAny = std::numeric_limits<double>::max();

// The balance W − w multiplied out by (p − E)·d, which are positive, so that
// it needs no division and stays smooth as E nears p:
//   N = (h − Δh·t*)·r·E − (p − E)·(c_p,a·(t − t*) + w·d),
//   d = h + c_p,v·t − c_cond·t*, E = f·e_s(t*), r = M_w/M_air.
// Same sign and root as W − w, with its first and second derivatives (f's
// own curvature left out).
ValueSlope BalanceGap(const InGas& g, Phase phase, double wet, double t, double p, double w) {
  const BalanceTerms& b = phase == Phase::Water ? kOverWater : kOverIce;
  const double E = SaturationOf(g);
  if (!(E < p)) return {kBeyondAny, 1.0};
  constexpr double r = kMolarMassWater / kMolarMassAir;
  const double latent = b.h - b.dh * wet;
  const double rest = kCpAir * (t - wet) + w * (b.h + kCpVapour * t - b.cp_condensed * wet);
  const double rest_slope = -(kCpAir + w * b.cp_condensed);
  const double dE = E * g.slope;
  const double d2E = E * (g.slope * g.slope + g.curvature);
  return {r * latent * E - (p - E) * rest, r * (latent * dE - b.dh * E) + dE * rest - (p - E) * rest_slope,
          r * (latent * d2E - 2.0 * b.dh * dE) + d2E * rest + 2.0 * dE * rest_slope};
}

// ln(f·e_s(t)) − ln e over `phase`, with its slope.
ValueSlope SaturationGap(Phase phase, double t, double p, double ln_e, const Model& model) {
  const InGas g = LnSaturationInGas(phase, t, p, model);
  return {g.ln - ln_e, g.slope};
}

// The dew point of e = exp(ln_e), for 0 < e < p.
double DewPointOfLn(double ln_e, double e, double p, const Model& model) {
  const auto gap = [&](double t) { return SaturationGap(Phase::Water, t, p, ln_e, model); };
  // Far below −100 °C the extrapolated curve turns back up: starting the
  // search no lower than −100 °C finds the branch that rises to the boiling
  // point, which lies below kSearchHigh for every e < p the formulas meet.
  const double guess = std::max(PointGuess(Phase::Water, ln_e, e, p, model), kFittedLow);
  // f over water changes sets at 0 °C with a small step.
  constexpr double kSetChange = 0.0;
  return RootOr(FindRisingRootNewton(gap, kSearchLow, kSearchHigh, guess, kGuessStep, kNewtonStop,
                                     kTemperatureTolerance, kSetChange));
}

// The frost point of e = exp(ln_e), for e > 0 and p > 0.
double FrostPointOfLn(double ln_e, double e, double p, const Model& model) {
  const auto gap = [&](double t) { return SaturationGap(Phase::Ice, t, p, ln_e, model); };
  // ln(f·e_i) at +0.01 °C depends on p alone, and a run of states is nearly
  // always at one pressure: the last one is kept.
  thread_local bool last_enhancement = false;
  thread_local double last_p = kNaN, last_ln_at_triple = kNaN;
  if (p != last_p || model.enhancement != last_enhancement) {
    last_ln_at_triple = LnSaturationInGas(Phase::Ice, kTriplePoint, p, model).ln;
    last_p = p;
    last_enhancement = model.enhancement;
  }
  if (last_ln_at_triple - ln_e < 0.0) return kNaN;  // it would lie above +0.01 °C
  const double guess = std::max(PointGuess(Phase::Ice, ln_e, e, p, model), kFittedLow);
  return RootOr(FindRisingRootNewton(gap, kSearchLow, kTriplePoint, guess, kGuessStep, kNewtonStop, kTemperatureTolerance));
}

// A first guess at the wet bulb of unsaturated air from its dew point: the
// balance linearised, W_s(t*) ≈ W_s(t_d) + W_s'·(t* − t_d) = W + (c_p/L)(t − t*),
// with W_s' the slope over water (without f) halfway between. t itself
// when no dew point is known or the air is saturated.
double WetBulbGuess(double t, double p, double dew_point) {
  if (!(dew_point < t)) return t;
  const double mid = 0.5 * (t + dew_point);
  const LnSaturation ln_es = LnSaturationPressureWithSlopes(Phase::Water, mid);
  const double es = std::exp(ln_es.value);
  if (!(es < p)) return t;
  const double ws_slope = (kMolarMassWater / kMolarMassAir) * p * es * ln_es.slope / ((p - es) * (p - es));
  const double air = kCpAir / (kOverWater.h - kOverWater.dh * mid);
  return (ws_slope * dew_point + air * t) / (ws_slope + air);
}

// Whether the balance at 0 °C lies above w and rises there: then the water
// balance has no root at or above 0 °C.
bool RisesAboveAtZero(const ValueSlope& gap) { return gap.value > 0.0 && gap.slope > 0.0; }

}  // namespace

double SaturationInGas(Phase phase, double t, double p, const Model& model) {
  const double es = SaturationPressure(phase, t);
  return model.enhancement ? EnhancementFactorGiven(phase, t, p, es) * es : es;
}

double DewPoint(double e, double p, const Model& model) {
  if (!(e > 0.0) || !(e < p)) return kNaN;
  return DewPointOfLn(std::log(e), e, p, model);
}

double FrostPoint(double e, double p, const Model& model) {
  if (!(e > 0.0) || !(p > 0.0)) return kNaN;
  return FrostPointOfLn(std::log(e), e, p, model);
}

DewAndFrost DewAndFrostPoints(double e, double p, const Model& model) {
  if (!(e > 0.0) || !(p > 0.0)) return {kNaN, kNaN};
  const double ln_e = std::log(e);
  return {e < p ? DewPointOfLn(ln_e, e, p, model) : kNaN, FrostPointOfLn(ln_e, e, p, model)};
}

double EnthalpyOf(double t, double w) { return kCpAir * t + w * (kOverWater.h + kCpVapour * t); }

double MixingRatioOfEnthalpy(double h, double t) { return (h - kCpAir * t) / (kOverWater.h + kCpVapour * t); }

double WetBulbMixingRatio(double wet, double t, double p, const Model& model) {
  const Phase phase = wet >= 0.0 ? Phase::Water : Phase::Ice;
  return BalanceOf(LnSaturationInGas(phase, wet, p, model), phase, wet, t, p);
}

double WetBulb(double t, double w, double p, const Model& model, double dew_point) {
  if (std::isnan(t) || std::isnan(w) || std::isnan(p)) return kNaN;
  const double guess = WetBulbGuess(t, p, dew_point);
  const auto over = [&](Phase phase) {
    return [&, phase](double wet) { return BalanceGap(LnSaturationInGas(phase, wet, p, model), phase, wet, t, p, w); };
  };
  // f·e_s over water at 0 °C depends on p alone, and a run of states is
  // nearly always at one pressure: the last one is kept.
  thread_local bool last_enhancement = false;
  thread_local double last_p = kNaN;
  thread_local InGas last_at_zero{};
  if (p != last_p || model.enhancement != last_enhancement) {
    last_at_zero = LnSaturationInGas(Phase::Water, 0.0, p, model);
    last_p = p;
    last_enhancement = model.enhancement;
  }
  // A guess below 0 °C starts the water search at 0 °C, its lower end; where
  // the balance is already above w there and rising, that search would only
  // evaluate 0 °C again and find no root, so it is skipped.
  if (guess >= 0.0 || !RisesAboveAtZero(BalanceGap(last_at_zero, Phase::Water, 0.0, t, p, w))) {
    if (auto water = FindRisingRootNewton(over(Phase::Water), 0.0, kSearchHigh, std::max(guess, 0.0), kGuessStep,
                                          kNewtonStop, kTemperatureTolerance))
      return *water;
  }
  // A balance that holds at 0 °C itself to rounding is the water root there
  // (air saturated at 0 °C), not a reason to look over ice.
  const double at_zero = BalanceOf(last_at_zero, Phase::Water, 0.0, t, p) - w;
  if (at_zero >= 0.0 && at_zero <= kBalanceRounding * std::fabs(w)) return 0.0;
  // The ice balance, continued up to 0 °C itself.
  if (auto ice = FindRisingRootNewton(over(Phase::Ice), kWetBulbLow, 0.0, std::min(guess, 0.0), kGuessStep,
                                      kNewtonStop, kTemperatureTolerance))
    return *ice;
  return 0.0;
}

}  // namespace moist_air
