#include "moist_air/inverses.h"

#include <cmath>
#include <limits>
#include <optional>

#include "moist_air/constants.h"
#include "moist_air/root.h"

namespace moist_air {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A first guess for the bracket search: the Magnus form with the WMO (2008)
// coefficients over water and ice, good to a few tenths of a kelvin between
// −45 and +60 °C. The search does not depend on it being right.
constexpr double kMagnusE0 = 611.2;
struct Magnus { double b, c; };
constexpr Magnus kMagnusWater = {17.62, 243.12};
constexpr Magnus kMagnusIce = {22.46, 272.62};

double MagnusInverse(double e, const Magnus& m) {
  const double l = std::log(e / kMagnusE0);
  return m.c * l / (m.b - l);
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

// ln(f·e_s(t)) over `phase` and its slope in t.
ValueSlope LnSaturationInGas(Phase phase, double t, double p, const Model& model) {
  const double ln_es = LnSaturationPressure(phase, t);
  const double slope = LnSaturationPressureSlope(phase, t);
  if (!model.enhancement) return {ln_es, slope};
  const double es = std::exp(ln_es);
  const LnEnhancement ln_f = LnEnhancementFactorWithSlope(phase, t, p, es, slope);
  return {ln_es + ln_f.value, slope + ln_f.slope};
}

// W of the balance over `phase` (NaN when f·e_s(wet) ≥ p, where W_s* has no
// meaning), with its slope in wet by the quotient rule.
ValueSlope Balance(Phase phase, double wet, double t, double p, const Model& model) {
  const BalanceTerms& b = phase == Phase::Water ? kOverWater : kOverIce;
  const ValueSlope ln = LnSaturationInGas(phase, wet, p, model);
  const double es = std::exp(ln.value);
  if (!(es < p)) return {kNaN, kNaN};
  const double ratio = kMolarMassWater / kMolarMassAir;
  const double ws = ratio * es / (p - es);
  const double dws = ws * p / (p - es) * ln.slope;
  const double n = (b.h - b.dh * wet) * ws - kCpAir * (t - wet);
  const double d = b.h + kCpVapour * t - b.cp_condensed * wet;
  const double dn = -b.dh * ws + (b.h - b.dh * wet) * dws + kCpAir;
  return {n / d, (dn * d + n * b.cp_condensed) / (d * d)};
}

// The search's view of the balance: past saturation at p the mixing ratio is
// beyond any, so the balance counts as far above w there.
constexpr double kBeyondAny = std::numeric_limits<double>::max();

// ln(f·e_s(t)) − ln e over `phase`, with its slope.
ValueSlope SaturationGap(Phase phase, double t, double p, double ln_e, const Model& model) {
  const ValueSlope ln = LnSaturationInGas(phase, t, p, model);
  return {ln.value - ln_e, ln.slope};
}

// A first guess at the wet bulb of unsaturated air from its dew point: the
// balance linearised, W_s(t*) ≈ W_s(t_d) + W_s'·(t* − t_d) = W + (c_p/L)(t − t*),
// with W_s' the slope over water (without f) halfway between. t itself
// when no dew point is known or the air is saturated.
double WetBulbGuess(double t, double p, double dew_point) {
  if (!(dew_point < t)) return t;
  const double mid = 0.5 * (t + dew_point);
  const double es = SaturationPressureWater(mid);
  if (!(es < p)) return t;
  const double ws_slope = (kMolarMassWater / kMolarMassAir) * p * es *
                          LnSaturationPressureSlope(Phase::Water, mid) / ((p - es) * (p - es));
  const double air = kCpAir / (kOverWater.h - kOverWater.dh * mid);
  return (ws_slope * dew_point + air * t) / (ws_slope + air);
}

}  // namespace

double SaturationInGas(Phase phase, double t, double p, const Model& model) {
  const double es = SaturationPressure(phase, t);
  return model.enhancement ? EnhancementFactorGiven(phase, t, p, es) * es : es;
}

double DewPoint(double e, double p, const Model& model) {
  if (!(e > 0.0) || !(e < p)) return kNaN;
  const double ln_e = std::log(e);
  const auto gap = [&](double t) { return SaturationGap(Phase::Water, t, p, ln_e, model); };
  // Far below −100 °C the extrapolated curve turns back up: starting the
  // search no lower than −100 °C finds the branch that rises to the boiling
  // point, which lies below kSearchHigh for every e < p the formulas meet.
  const double guess = std::max(MagnusInverse(e, kMagnusWater), kFittedLow);
  // f over water changes sets at 0 °C with a small step.
  constexpr double kSetChange = 0.0;
  return RootOr(FindRisingRootNewton(gap, kSearchLow, kSearchHigh, guess, kGuessStep, kNewtonStop,
                                     kTemperatureTolerance, kSetChange));
}

double FrostPoint(double e, double p, const Model& model) {
  if (!(e > 0.0) || !(p > 0.0)) return kNaN;
  const double ln_e = std::log(e);
  const auto gap = [&](double t) { return SaturationGap(Phase::Ice, t, p, ln_e, model); };
  // ln(f·e_i) at +0.01 °C depends on p alone, and a run of states is nearly
  // always at one pressure: the last one is kept.
  thread_local bool last_enhancement = false;
  thread_local double last_p = kNaN, last_ln_at_triple = kNaN;
  if (p != last_p || model.enhancement != last_enhancement) {
    last_ln_at_triple = LnSaturationInGas(Phase::Ice, kTriplePoint, p, model).value;
    last_p = p;
    last_enhancement = model.enhancement;
  }
  if (last_ln_at_triple - ln_e < 0.0) return kNaN;  // it would lie above +0.01 °C
  const double guess = std::max(MagnusInverse(e, kMagnusIce), kFittedLow);
  return RootOr(FindRisingRootNewton(gap, kSearchLow, kTriplePoint, guess, kGuessStep, kNewtonStop, kTemperatureTolerance));
}

double EnthalpyOf(double t, double w) { return kCpAir * t + w * (kOverWater.h + kCpVapour * t); }

double MixingRatioOfEnthalpy(double h, double t) { return (h - kCpAir * t) / (kOverWater.h + kCpVapour * t); }

double WetBulbMixingRatio(double wet, double t, double p, const Model& model) {
  return Balance(wet >= 0.0 ? Phase::Water : Phase::Ice, wet, t, p, model).value;
}

double WetBulb(double t, double w, double p, const Model& model, double dew_point) {
  if (std::isnan(t) || std::isnan(w) || std::isnan(p)) return kNaN;
  const double guess = WetBulbGuess(t, p, dew_point);
  const auto over = [&](Phase phase) {
    return [&, phase](double wet) {
      const ValueSlope b = Balance(phase, wet, t, p, model);
      return std::isnan(b.value) ? ValueSlope{kBeyondAny, 1.0} : ValueSlope{b.value - w, b.slope};
    };
  };
  // A guess below 0 °C starts the water search at 0 °C, its lower end; where
  // the balance is already above w there and rising, that search would only
  // evaluate 0 °C again and find no root, so it is skipped.
  std::optional<ValueSlope> water_at_zero;
  if (guess < 0.0) water_at_zero = over(Phase::Water)(0.0);
  const bool no_water_root = water_at_zero && water_at_zero->value > 0.0 && water_at_zero->slope > 0.0;
  if (!no_water_root) {
    if (auto water = FindRisingRootNewton(over(Phase::Water), 0.0, kSearchHigh, std::max(guess, 0.0), kGuessStep,
                                          kNewtonStop, kTemperatureTolerance))
      return *water;
  }
  // A balance that holds at 0 °C itself to rounding is the water root there
  // (air saturated at 0 °C), not a reason to look over ice.
  const double at_zero = water_at_zero ? water_at_zero->value : over(Phase::Water)(0.0).value;
  if (at_zero >= 0.0 && at_zero <= kBalanceRounding * std::fabs(w)) return 0.0;
  // The ice balance, continued up to 0 °C itself.
  if (auto ice = FindRisingRootNewton(over(Phase::Ice), kWetBulbLow, 0.0, std::min(guess, 0.0), kGuessStep,
                                      kNewtonStop, kTemperatureTolerance))
    return *ice;
  return 0.0;
}

}  // namespace moist_air
