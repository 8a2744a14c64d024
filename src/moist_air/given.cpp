/*
 * Turns any supported humidity measure into the mole fraction of water vapour, paired with warning
 * bits. Dew points, frost points and relative humidities go through the saturation in the gas
 * divided by p. Mass and volume ratios go through molar masses, and absolute humidity through the
 * ideal gas law. Wet bulb and enthalpy use their inverses and serve air only. A NaN value comes
 * back as NaN with no bits.
 */
#include "moist_air/given.h"

#include <cmath>
#include <limits>

#include "moist_air/constants.h"
#include "moist_air/inverses.h"
#include "moist_air/names.h"

namespace moist_air {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPerMillion = 1e-6;
constexpr double kPerThousand = 1e-3;
constexpr double kPercent = 0.01;

// The negated form also counts NaN as outside. Dew points are fitted from -100 to 100 °C, while
// frost points are checked separately and only go up to the triple point.
bool OutsideFitted(double t) { return !(t >= kFittedLow && t <= kFittedHigh); }

// x from the mixing ratio w (kg water per kg dry gas).
double FromMixingRatio(double w, Gas gas) {
  // These are the moles of water and of dry gas per gram of dry gas; x is water over their sum.
  const double water = w / kMolarMassWater, dry = 1.0 / MolarMass(gas);
  return water / (water + dry);
}

// x from the specific humidity q (kg water per kg moist gas).
double FromSpecificHumidity(double q, Gas gas) {
  // The same calculation per gram of moist gas, so the dry part is 1 − q.
  const double water = q / kMolarMassWater, dry = (1.0 - q) / MolarMass(gas);
  return water / (water + dry);
}

}  // namespace

GivenFraction MoleFractionOf(const StateInput& in, const Model& model) {
  const double t = in.temperature, p = in.pressure, v = in.value;
  if (std::isnan(v)) return {kNaN, 0};
  switch (in.measure) {
    case Measure::DewPoint:
      return {SaturationInGas(Phase::Water, v, p, model) / p, OutsideFitted(v) ? kTemperatureOutOfRange : 0u};
    case Measure::FrostPoint: {
      const bool outside = !(v >= kFittedLow && v <= kTriplePoint);
      return {SaturationInGas(Phase::Ice, v, p, model) / p, outside ? kTemperatureOutOfRange : 0u};
    }
    case Measure::RelativeHumidity:
      return {v * kPercent * SaturationInGas(Phase::Water, t, p, model) / p, 0};
    case Measure::RelativeHumidityIce:
      return {v * kPercent * SaturationInGas(Phase::Ice, t, p, model) / p,
              t > kTriplePoint ? kTemperatureOutOfRange : 0u};
    case Measure::VapourPressure: return {v / p, 0};
    case Measure::Ppmv: return {v * kPerMillion, 0};
    case Measure::PpmvDry: {
      const double r = v * kPerMillion;
      // r is the moles of water per mole of dry gas: 10000 ppmv dry gives r = 0.01 and x ≈ 0.0099.
      return {r / (1.0 + r), 0};
    }
    case Measure::Ppmw: return {FromSpecificHumidity(v * kPerMillion, in.gas), 0};
    case Measure::PpmwDry: return {FromMixingRatio(v * kPerMillion, in.gas), 0};
    case Measure::MixingRatio: return {FromMixingRatio(v * kPerThousand, in.gas), 0};
    case Measure::SpecificHumidity: return {FromSpecificHumidity(v * kPerThousand, in.gas), 0};
    case Measure::AbsoluteHumidity:
      // Uses the ideal gas law: 10 g/m³ at 20 °C is 0.555 mol/m³, which times R·T is about 1353
      // Pa, so x ≈ 0.0134 at 101325 Pa.
      return {v / kMolarMassWater * kGasConstant * (t + kKelvinOffset) / p, 0};
    case Measure::WetBulb: {
      if (in.gas != Gas::Air) return {kNaN, kNotAir};
      const std::uint32_t range = OutsideFitted(v) ? kTemperatureOutOfRange : 0u;
      const double w = WetBulbMixingRatio(v, t, p, model);
      // Saturation at the wet bulb at or above the total pressure: no balance.
      if (std::isnan(w)) return {kNaN, range | kVapourPressureAtOrAboveTotal};
      // Below the wet bulb of the dry air: no state.
      if (w < 0.0) return {kNaN, range | kTemperatureOutOfRange};
      return {FromMixingRatio(w, in.gas), range};
    }
    case Measure::Enthalpy: {
      if (in.gas != Gas::Air) return {kNaN, kNotAir};
      const double w = MixingRatioOfEnthalpy(v, t);
      // The negated test also rejects a NaN from the inverse.
      if (!(w >= 0.0)) return {kNaN, kEnthalpyOutOfRange};
      return {FromMixingRatio(w, in.gas), 0};
    }
  }
  return {kNaN, 0};
}

}  // namespace moist_air
