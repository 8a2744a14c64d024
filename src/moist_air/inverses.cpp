#include "moist_air/inverses.h"

#include <cmath>
#include <limits>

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
struct Balance { double h, dh, cp_condensed; };  // h − dh·t*: h_g − h_condensed
constexpr Balance kOverWater = {2501.0, 2.326, 4.186};
constexpr Balance kOverIce = {2830.0, 0.24, 2.1};

// The lowest wet bulb searched, °C.
constexpr double kWetBulbLow = kSearchLow;
// How far below the boiling point the water balance is evaluated, K: there
// W_s* is finite and already far above any mixing ratio.
constexpr double kBelowBoiling = 1e-6;

// The relative rounding of a balance evaluated where it holds exactly.
constexpr double kBalanceRounding = 1e-12;

double RootOr(std::optional<double> root) { return root ? *root : kNaN; }

}  // namespace

namespace {

// W of the balance over `phase` (NaN when f·e_s(wet) ≥ p, where W_s* has no meaning).
double BalancedMixingRatio(Phase phase, double wet, double t, double p, const Model& model) {
  const Balance& b = phase == Phase::Water ? kOverWater : kOverIce;
  const double es = SaturationInGas(phase, wet, p, model);
  if (!(es < p)) return kNaN;
  const double ws = (kMolarMassWater / kMolarMassAir) * es / (p - es);
  return ((b.h - b.dh * wet) * ws - kCpAir * (t - wet)) / (b.h + kCpVapour * t - b.cp_condensed * wet);
}

}  // namespace

double SaturationInGas(Phase phase, double t, double p, const Model& model) {
  const double es = SaturationPressure(phase, t);
  return model.enhancement ? EnhancementFactor(phase, t, p) * es : es;
}

double DewPoint(double e, double p, const Model& model) {
  if (!(e > 0.0) || !(e < p)) return kNaN;
  const double top = BoilingPoint(p);
  if (std::isnan(top)) return kNaN;
  const auto g = [&](double t) { return SaturationInGas(Phase::Water, t, p, model) - e; };
  // Far below −100 °C the extrapolated curve turns back up: starting the
  // search no lower than −100 °C finds the branch that rises to the boiling point.
  const double guess = std::max(MagnusInverse(e, kMagnusWater), kFittedLow);
  return RootOr(FindRisingRoot(g, kSearchLow, top, guess, kGuessStep, kTemperatureTolerance));
}

double FrostPoint(double e, double p, const Model& model) {
  if (!(e > 0.0) || !(p > 0.0)) return kNaN;
  const auto g = [&](double t) { return SaturationInGas(Phase::Ice, t, p, model) - e; };
  const double guess = std::max(MagnusInverse(e, kMagnusIce), kFittedLow);
  return RootOr(FindRisingRoot(g, kSearchLow, kTriplePoint, guess, kGuessStep, kTemperatureTolerance));
}

double EnthalpyOf(double t, double w) { return kCpAir * t + w * (kOverWater.h + kCpVapour * t); }

double MixingRatioOfEnthalpy(double h, double t) { return (h - kCpAir * t) / (kOverWater.h + kCpVapour * t); }

double WetBulbMixingRatio(double wet, double t, double p, const Model& model) {
  return BalancedMixingRatio(wet >= 0.0 ? Phase::Water : Phase::Ice, wet, t, p, model);
}

double WetBulb(double t, double w, double p, const Model& model) {
  if (std::isnan(t) || std::isnan(w) || std::isnan(p)) return kNaN;
  const double top = BoilingPoint(p) - kBelowBoiling;
  if (std::isnan(top)) return kNaN;
  const auto over = [&](Phase phase) {
    return [&, phase](double wet) { return BalancedMixingRatio(phase, wet, t, p, model) - w; };
  };
  // The wet bulb lies near t for moist air and further down for dry air.
  const double guess = std::min(t, top);
  if (top >= 0.0) {
    // A balance that holds at 0 °C itself to rounding is the water root there
    // (air saturated at 0 °C), not a reason to look over ice.
    const double at_zero = over(Phase::Water)(0.0);
    if (at_zero > 0.0 && at_zero <= kBalanceRounding * std::fabs(w)) return 0.0;
    if (auto water = FindRisingRoot(over(Phase::Water), 0.0, top, std::max(guess, 0.0), kGuessStep,
                                    kTemperatureTolerance))
      return *water;
  }
  // The ice balance, continued up to 0 °C itself.
  if (auto ice = FindRisingRoot(over(Phase::Ice), kWetBulbLow, std::min(0.0, top), std::min(guess, 0.0),
                                kGuessStep, kTemperatureTolerance))
    return *ice;
  return 0.0;
}

}  // namespace moist_air
