#include "moist_air/state.h"

#include <cmath>
#include <limits>

#include "moist_air/constants.h"
#include "moist_air/given.h"
#include "moist_air/inverses.h"
#include "moist_air/model.h"
#include "moist_air/names.h"

namespace moist_air {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMillion = 1e6;
constexpr double kThousand = 1e3;
constexpr double kHundred = 100.0;
// How far past saturation a state may lie before it is called supersaturated:
// 1 ppm of the saturation vapour pressure, and 1 µK of frost point above t.
constexpr double kSupersaturationMargin = 1e-6;
constexpr double kTemperatureMargin = 1e-6;

State Empty(double t, double p, Gas gas, std::uint32_t warnings) {
  State s{};
  s.temperature = t;
  s.pressure = p;
  s.gas = gas;
  for (double* q : {&s.mole_fraction, &s.vapour_pressure, &s.saturation_vapour_pressure,
                    &s.saturation_vapour_pressure_ice, &s.enhancement_factor, &s.dew_point, &s.frost_point,
                    &s.relative_humidity, &s.relative_humidity_ice, &s.ppmv, &s.ppmv_dry, &s.mixing_ratio,
                    &s.ppmw_dry, &s.specific_humidity, &s.ppmw, &s.absolute_humidity, &s.enthalpy, &s.wet_bulb})
    *q = kNaN;
  s.warnings = warnings | (gas == Gas::Air ? 0u : kNotAir);
  return s;
}

// What t and p say before any humidity: a state of NaN quantities when they
// cannot carry one.
std::uint32_t InvalidConditions(double t, double p) {
  std::uint32_t w = 0;
  if (!std::isfinite(t) || !(t + kKelvinOffset > 0.0)) w |= kTemperatureOutOfRange;
  if (!std::isfinite(p) || !(p > 0.0)) w |= kEnhancementFactorExtrapolated;
  return w;
}

// The quantities that need only t and p.
void FillSaturation(State& s, const Model& model) {
  const double t = s.temperature, p = s.pressure;
  s.saturation_vapour_pressure = SaturationPressureWater(t);
  s.saturation_vapour_pressure_ice = t <= kTriplePoint ? SaturationPressureIce(t) : kNaN;
  s.enhancement_factor =
      model.enhancement ? EnhancementFactorGiven(Phase::Water, t, p, s.saturation_vapour_pressure) : 1.0;
  if (!(t >= kFittedLow && t <= kFittedHigh)) s.warnings |= kTemperatureOutOfRange;
  if (p > kEnhancementFittedPressure || p < s.saturation_vapour_pressure) s.warnings |= kEnhancementFactorExtrapolated;
}

// The quantities that follow from x, once t, p and the saturation are in s.
void FillHumidity(State& s, double x, const Model& model) {
  const double t = s.temperature, p = s.pressure, T = t + kKelvinOffset;
  const double e = x * p;
  s.mole_fraction = x;
  s.vapour_pressure = e;
  s.relative_humidity = kHundred * e / (s.enhancement_factor * s.saturation_vapour_pressure);
  if (t <= kTriplePoint) {
    const double ei = s.saturation_vapour_pressure_ice;
    s.relative_humidity_ice = kHundred * e / (model.enhancement ? EnhancementFactorGiven(Phase::Ice, t, p, ei) * ei : ei);
  }
  s.ppmv = kMillion * x;
  s.absolute_humidity = e * kMolarMassWater / (kGasConstant * T);
  if (x == 0.0) s.warnings |= kNoWaterVapour;
  if (x >= 1.0) s.warnings |= kVapourPressureAtOrAboveTotal;

  // The wet bulb needs dry gas and is air's alone.
  const double mw = kMolarMassWater, mg = MolarMass(s.gas);
  const double w = x < 1.0 ? (mw / mg) * x / (1.0 - x) : kNaN;  // kg per kg of dry gas
  const StateInverses inverses = InversesOf(t, e, s.gas == Gas::Air ? w : kNaN, p, model);
  s.dew_point = inverses.dew_point;
  s.frost_point = inverses.frost_point;
  // A dew point outside the fitted range, or none at all for a vapour the
  // curve cannot reach (below −150 °C, or past where it turns back up).
  const bool has_dew_point = x > 0.0 && x < 1.0;
  if (has_dew_point && !(s.dew_point >= kFittedLow && s.dew_point <= kFittedHigh)) s.warnings |= kTemperatureOutOfRange;
  if (s.frost_point < kFittedLow) s.warnings |= kTemperatureOutOfRange;
  if (s.relative_humidity > kHundred * (1.0 + kSupersaturationMargin) || s.frost_point > t + kTemperatureMargin)
    s.warnings |= kSupersaturated;

  if (!(x < 1.0)) return;  // no dry gas: nothing per dry gas, no balance
  s.ppmv_dry = kMillion * x / (1.0 - x);
  s.mixing_ratio = kThousand * w;
  s.ppmw_dry = kMillion * w;
  const double q = mw * x / (mw * x + mg * (1.0 - x));  // kg per kg of moist gas
  s.specific_humidity = kThousand * q;
  s.ppmw = kMillion * q;
  if (s.gas != Gas::Air) return;
  s.enthalpy = EnthalpyOf(t, w);
  s.wet_bulb = inverses.wet_bulb;
  if (s.wet_bulb > t + kTemperatureMargin) s.warnings |= kWetBulbAboveTemperature;
}

// A state of t and p with the quantities that need no humidity; NaN
// quantities when t and p cannot carry one.
State Prepared(double t, double p, Gas gas, const Model& model) {
  State s = Empty(t, p, gas, InvalidConditions(t, p));
  if (!(s.warnings & ~kNotAir)) FillSaturation(s, model);
  return s;
}

// The humidity of mole fraction x added to a prepared state.
void Finish(State& s, double x, const Model& model) {
  if (InvalidConditions(s.temperature, s.pressure)) return;
  if (x < 0.0) {
    s.warnings |= kNoWaterVapour;  // less than no water: no state
  } else if (std::isinf(x)) {
    s.warnings |= kVapourPressureAtOrAboveTotal;  // no dry gas at all
  } else if (!std::isnan(x)) {
    FillHumidity(s, x, model);
  }
  // A quantity too large for a double does not exist as a number either.
  for (const QuantityInfo& q : kQuantities)
    if (std::isinf(s.*q.member)) s.*q.member = kNaN;
}

}  // namespace

State FromMoleFractionWith(double t, double p, double x, Gas gas, const Model& model) {
  State s = Prepared(t, p, gas, model);
  Finish(s, x, model);
  return s;
}

State SolveWith(const StateInput& in, const Model& model) {
  State s = Prepared(in.temperature, in.pressure, in.gas, model);
  if (InvalidConditions(in.temperature, in.pressure)) return s;
  const GivenFraction given = MoleFractionOf(in, model, s.enhancement_factor * s.saturation_vapour_pressure);
  Finish(s, given.x, model);
  s.warnings |= given.warnings;
  return s;
}

State Solve(const StateInput& in) { return SolveWith(in, Model{}); }

State FromMoleFraction(double t, double p, double x, Gas gas) { return FromMoleFractionWith(t, p, x, gas, Model{}); }

State AtPressure(const State& s, double pressure) {
  return FromMoleFraction(s.temperature, pressure, s.mole_fraction, s.gas);
}

}  // namespace moist_air
