#pragma once
// Reference-grade moist-air states: a dry-bulb temperature t, a total
// absolute pressure P and the mole fraction x of water vapour, and every
// humidity quantity that follows from them. Pure C++: no texts, no windows.

#include <cstdint>

namespace moist_air {

/// The dry gas the water vapour is mixed with.
enum class Gas : std::uint8_t { Air, Nitrogen, Oxygen, Argon, CarbonDioxide, Sf6, Methane, Hydrogen };

/// The humidity measure a state is given by.
enum class Measure : std::uint8_t {
  DewPoint, FrostPoint, RelativeHumidity, RelativeHumidityIce, VapourPressure,
  Ppmv, PpmvDry, Ppmw, PpmwDry, MixingRatio, SpecificHumidity, AbsoluteHumidity, WetBulb, Enthalpy
};
inline constexpr int kMeasureCount = 14;
inline constexpr int kGasCount = 8;

/// What a state says about itself, as bit flags; never a reason to stop.
enum Warning : std::uint32_t {
  kSupersaturated = 1u << 0,                // RH over water above 100 %, or frost point above t
  kVapourPressureAtOrAboveTotal = 1u << 1,  // e ≥ P: no mixture exists
  kNoWaterVapour = 1u << 2,                 // x = 0 (or less): no dew point
  kTemperatureOutOfRange = 1u << 3,         // a temperature outside the fitted ranges
  kEnhancementFactorExtrapolated = 1u << 4, // P above 2 MPa or below e_w(t)
  kNotAir = 1u << 5,                        // f is air's; no enthalpy, no wet bulb
  kWetBulbAboveTemperature = 1u << 6,       // t* > t
  kEnthalpyOutOfRange = 1u << 7,            // an enthalpy below the dry gas's
};
inline constexpr int kWarningCount = 8;

/// One state to solve.
struct StateInput {
  double temperature;  // °C
  double pressure;     // Pa, absolute
  Measure measure;
  double value;        // in the measure's SI unit: °C, %, Pa, ppm, g/kg, g/m³, kJ/kg
  Gas gas = Gas::Air;
};

/// A solved state. Every temperature in °C, pressure in Pa; a quantity that
/// does not exist is NaN.
struct State {
  double temperature, pressure, mole_fraction;
  Gas gas;
  double vapour_pressure, saturation_vapour_pressure, saturation_vapour_pressure_ice, enhancement_factor,
      dew_point, frost_point, relative_humidity, relative_humidity_ice, ppmv, ppmv_dry, mixing_ratio,
      ppmw_dry, specific_humidity, ppmw, absolute_humidity, enthalpy, wet_bulb;
  std::uint32_t warnings;
};

/// The state given by in.measure = in.value at in.temperature and in.pressure.
/// Never throws, never hangs: what cannot be computed is NaN, with a warning.
/// A non-finite or sub-absolute-zero temperature, or a pressure that is not a
/// positive finite number, gives a state of NaN quantities warned
/// kTemperatureOutOfRange or kEnhancementFactorExtrapolated.
State Solve(const StateInput& in);

/// The same gas at the same temperature and mole fraction at another total
/// pressure: the pressure dew point of a compressed line, or the atmospheric
/// dew point of a sample let down from one. Warnings are those of the new state.
State AtPressure(const State& s, double pressure);

/// The state of mole fraction x at t and p.
State FromMoleFraction(double temperature, double pressure, double x, Gas gas = Gas::Air);

}  // namespace moist_air
