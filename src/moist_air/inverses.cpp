#include "moist_air/inverses.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "moist_air/balance.h"
#include "moist_air/constants.h"
#include "moist_air/guesses.h"
#include "moist_air/root.h"

namespace moist_air {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// First step of a bracket search from a good guess, K.
constexpr double kGuessStep = 0.5;

// The size of the last Newton step, K. The steps converge quadratically:
// after a step of d the root is within about d²/T for the saturation curves
// and 0.03·d² for the wet-bulb balance, so after 1e-3 K within 3e-8 K.
constexpr double kNewtonStop = 1e-3;

// The lowest wet bulb searched, °C.
constexpr double kWetBulbLow = kSearchLow;

// The relative rounding of a balance evaluated where it holds exactly.
constexpr double kBalanceRounding = 1e-12;

// f over water changes sets at 0 °C with a small step.
constexpr double kSetChange = 0.0;

double RootOr(std::optional<double> root) { return root ? *root : kNaN; }

InGasSaturation InGas(Phase phase, double t, double p, const Model& model) {
  return LnSaturationInGasWithSlopes(phase, t, p, model.enhancement);
}

// f·e_s over `phase` at a fixed temperature t depends on p alone, and a run
// of states is nearly always at one pressure: the value for the last p (and
// model) is kept.
struct KeptSaturation {
  Phase phase;
  double t;
  double p = kNaN;
  bool enhancement = false;
  InGasSaturation value{};

  const InGasSaturation& At(double at_p, const Model& model) {
    if (at_p != p || model.enhancement != enhancement) {
      value = InGas(phase, t, at_p, model);
      p = at_p;
      enhancement = model.enhancement;
    }
    return value;
  }
};

// ln(f·e_s(t)) − ln e over `phase`, with its slope.
ValueSlope SaturationGap(Phase phase, double t, double p, double ln_e, const Model& model) {
  const InGasSaturation g = InGas(phase, t, p, model);
  return {g.ln - ln_e, g.slope};
}

// Each search runs in two steps, its start (range and guess) and its rest,
// so that a state's three searches can make their first evaluations side by
// side: three independent chains of arithmetic that the processor overlaps.

// A dew- or frost-point search: the t in [lo, hi] with ln(f·e_s(t)) = ln e.
struct PointSearch {
  bool active = false;
  Phase phase = Phase::Water;
  double ln_e = kNaN, lo = kNaN, hi = kNaN, start = kNaN, seam = kNaN;
};

PointSearch StartDewPoint(double ln_e, double e, double p, const Model& model) {
  if (!(e > 0.0) || !(e < p)) return {};
  // Far below −100 °C the extrapolated curve turns back up: starting the
  // search no lower than −100 °C finds the branch that rises to the boiling
  // point, which lies below kSearchHigh for every e < p the formulas meet.
  const double guess = std::max(PointGuess(Phase::Water, ln_e, e, p, model), kFittedLow);
  return {true, Phase::Water, ln_e, kSearchLow, kSearchHigh, SearchStart(guess, kSearchLow, kSearchHigh), kSetChange};
}

PointSearch StartFrostPoint(double ln_e, double e, double p, const Model& model) {
  if (!(e > 0.0) || !(p > 0.0)) return {};
  thread_local KeptSaturation at_triple{Phase::Ice, kTriplePoint};
  if (at_triple.At(p, model).ln - ln_e < 0.0) return {};  // it would lie above +0.01 °C
  const double guess = std::max(PointGuess(Phase::Ice, ln_e, e, p, model), kFittedLow);
  return {true, Phase::Ice, ln_e, kSearchLow, kTriplePoint, SearchStart(guess, kSearchLow, kTriplePoint), kNaN};
}

ValueSlope FirstEvaluation(const PointSearch& s, double p, const Model& model) {
  return SaturationGap(s.phase, s.start, p, s.ln_e, model);
}

double Finish(const PointSearch& s, double p, const Model& model, const ValueSlope* first) {
  if (!s.active) return kNaN;
  const auto gap = [&](double t) { return SaturationGap(s.phase, t, p, s.ln_e, model); };
  return RootOr(
      FindRisingRootNewton(gap, s.lo, s.hi, s.start, kGuessStep, kNewtonStop, kTemperatureTolerance, s.seam, first));
}

// Whether the balance at 0 °C lies above w and rises there: then the water
// balance has no root at or above 0 °C.
bool RisesAboveAtZero(const ValueSlope& gap) { return gap.value > 0.0 && gap.slope > 0.0; }

// The wet bulb's search: the root of the water balance (t* ≥ 0 °C) when it
// has one, else of the ice balance, else 0 °C. `water_first` says whether the
// water search runs at all; `start` is where the first search starts.
struct WetBulbSearch {
  bool active = false, water_first = false;
  double guess = kNaN, start = kNaN;
  const InGasSaturation* at_zero = nullptr;  // over water at 0 °C and p
};

WetBulbSearch StartWetBulb(double t, double w, double p, const Model& model, double dew_point) {
  if (std::isnan(t) || std::isnan(w) || std::isnan(p)) return {};
  thread_local KeptSaturation at_zero{Phase::Water, 0.0};
  const InGasSaturation& zero = at_zero.At(p, model);
  const double guess = WetBulbGuess(t, p, dew_point);
  // A guess below 0 °C starts the water search at 0 °C, its lower end; where
  // the balance is already above w there and rising, that search would only
  // evaluate 0 °C again and find no root, so it is skipped.
  const bool water_first =
      guess >= 0.0 || !RisesAboveAtZero(BalanceGap(zero, Phase::Water, 0.0, t, p, w));
  const double start = water_first ? SearchStart(std::max(guess, 0.0), 0.0, kSearchHigh)
                                   : SearchStart(std::min(guess, 0.0), kWetBulbLow, 0.0);
  return {true, water_first, guess, start, &zero};
}

ValueSlope FirstEvaluation(const WetBulbSearch& s, double t, double w, double p, const Model& model) {
  const Phase phase = s.water_first ? Phase::Water : Phase::Ice;
  return BalanceGap(InGas(phase, s.start, p, model), phase, s.start, t, p, w);
}

double Finish(const WetBulbSearch& s, double t, double w, double p, const Model& model, const ValueSlope* first) {
  if (!s.active) return kNaN;
  const auto over = [&](Phase phase) {
    return [&, phase](double wet) { return BalanceGap(InGas(phase, wet, p, model), phase, wet, t, p, w); };
  };
  if (s.water_first) {
    if (auto water = FindRisingRootNewton(over(Phase::Water), 0.0, kSearchHigh, s.start, kGuessStep, kNewtonStop,
                                          kTemperatureTolerance, kNaN, first))
      return *water;
  }
  // A balance that holds at 0 °C itself to rounding is the water root there
  // (air saturated at 0 °C), not a reason to look over ice.
  const double at_zero = BalanceOf(*s.at_zero, Phase::Water, 0.0, t, p) - w;
  if (at_zero >= 0.0 && at_zero <= kBalanceRounding * std::fabs(w)) return 0.0;
  // The ice balance, continued up to 0 °C itself.
  if (auto ice = FindRisingRootNewton(over(Phase::Ice), kWetBulbLow, 0.0, std::min(s.guess, 0.0), kGuessStep,
                                      kNewtonStop, kTemperatureTolerance, kNaN, s.water_first ? nullptr : first))
    return *ice;
  return 0.0;
}

double LnOf(double e) { return e > 0.0 ? std::log(e) : kNaN; }

}  // namespace

double SaturationInGas(Phase phase, double t, double p, const Model& model) {
  const double es = SaturationPressure(phase, t);
  return model.enhancement ? EnhancementFactorGiven(phase, t, p, es) * es : es;
}

double DewPoint(double e, double p, const Model& model) {
  return Finish(StartDewPoint(LnOf(e), e, p, model), p, model, nullptr);
}

StateInverses InversesOf(double t, double e, double w, double p, const Model& model) {
  const double ln_e = LnOf(e);
  const PointSearch dew = StartDewPoint(ln_e, e, p, model);
  const PointSearch frost = StartFrostPoint(ln_e, e, p, model);
  // The wet bulb's guess needs only a rough dew point: the inverse without f.
  const WetBulbSearch wet =
      StartWetBulb(t, w, p, model, e > 0.0 && e < p ? SaturationInverse(Phase::Water, ln_e) : kNaN);
  ValueSlope dew_first{kNaN, kNaN}, frost_first{kNaN, kNaN}, wet_first{kNaN, kNaN};
  if (dew.active) dew_first = FirstEvaluation(dew, p, model);
  if (frost.active) frost_first = FirstEvaluation(frost, p, model);
  if (wet.active) wet_first = FirstEvaluation(wet, t, w, p, model);
  return {Finish(dew, p, model, &dew_first), Finish(frost, p, model, &frost_first),
          Finish(wet, t, w, p, model, &wet_first)};
}

double EnthalpyOf(double t, double w) { return kCpAir * t + w * (kOverWater.h + kCpVapour * t); }

double MixingRatioOfEnthalpy(double h, double t) { return (h - kCpAir * t) / (kOverWater.h + kCpVapour * t); }

double WetBulbMixingRatio(double wet, double t, double p, const Model& model) {
  const Phase phase = wet >= 0.0 ? Phase::Water : Phase::Ice;
  return BalanceOf(InGas(phase, wet, p, model), phase, wet, t, p);
}

}  // namespace moist_air
