#pragma once
// The names every shell of the moist-air states shows and reads: gases,
// measures, quantity keys and warnings. Each table is written here once; the
// command line, the Python module and the web page read it, never a copy.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "moist_air/constants.h"
#include "moist_air/state.h"

namespace moist_air {

/// A dry gas: its name as the user writes it and its molar mass, g/mol.
struct GasInfo {
  Gas gas;
  std::string_view name;
  double molar_mass;
};

/// The gases, in Gas order. Molar masses: air of the CIPM-2007 equation
/// (Picard et al. 2008); the others from the IUPAC standard atomic weights.
inline constexpr std::array<GasInfo, kGasCount> kGases = {{
    {Gas::Air, "air", kMolarMassAir},
    {Gas::Nitrogen, "nitrogen", 28.0134},
    {Gas::Oxygen, "oxygen", 31.9988},
    {Gas::Argon, "argon", 39.948},
    {Gas::CarbonDioxide, "carbon-dioxide", 44.0095},
    {Gas::Sf6, "sf6", 146.0554},
    {Gas::Methane, "methane", 16.0425},
    {Gas::Hydrogen, "hydrogen", 2.01588},
}};

/// The kind of unit a quantity is in; temperatures and pressures follow the
/// units the user chose, the others are fixed.
enum class UnitKind : std::uint8_t {
  Temperature, Pressure, Percent, Ppm, GramsPerKilogram, GramsPerCubicMetre, KilojoulesPerKilogram, One
};

/// A measure a state can be given by: its option name (without "--"), the
/// kind of unit its value is in, and the quantity of a state that gives it
/// back.
struct MeasureInfo {
  Measure measure;
  std::string_view option;
  UnitKind unit;
  double State::*member;
};

/// The measures, in Measure order.
inline constexpr std::array<MeasureInfo, kMeasureCount> kMeasures = {{
    {Measure::DewPoint, "dew-point", UnitKind::Temperature, &State::dew_point},
    {Measure::FrostPoint, "frost-point", UnitKind::Temperature, &State::frost_point},
    {Measure::RelativeHumidity, "rh", UnitKind::Percent, &State::relative_humidity},
    {Measure::RelativeHumidityIce, "rh-ice", UnitKind::Percent, &State::relative_humidity_ice},
    {Measure::VapourPressure, "vapour-pressure", UnitKind::Pressure, &State::vapour_pressure},
    {Measure::Ppmv, "ppmv", UnitKind::Ppm, &State::ppmv},
    {Measure::PpmvDry, "ppmv-dry", UnitKind::Ppm, &State::ppmv_dry},
    {Measure::Ppmw, "ppmw", UnitKind::Ppm, &State::ppmw},
    {Measure::PpmwDry, "ppmw-dry", UnitKind::Ppm, &State::ppmw_dry},
    {Measure::MixingRatio, "mixing-ratio", UnitKind::GramsPerKilogram, &State::mixing_ratio},
    {Measure::SpecificHumidity, "specific-humidity", UnitKind::GramsPerKilogram, &State::specific_humidity},
    {Measure::AbsoluteHumidity, "absolute-humidity", UnitKind::GramsPerCubicMetre, &State::absolute_humidity},
    {Measure::WetBulb, "wet-bulb", UnitKind::Temperature, &State::wet_bulb},
    {Measure::Enthalpy, "enthalpy", UnitKind::KilojoulesPerKilogram, &State::enthalpy},
}};

/// A quantity of a state: its key (in JSON and CSV headers), where it is in
/// State, and the kind of unit it is in.
struct QuantityInfo {
  std::string_view key;
  double State::*member;
  UnitKind unit;
};

/// The quantities of a state, in the order they are shown.
inline constexpr std::array<QuantityInfo, 19> kQuantities = {{
    {"temperature", &State::temperature, UnitKind::Temperature},
    {"pressure", &State::pressure, UnitKind::Pressure},
    {"vapour_pressure", &State::vapour_pressure, UnitKind::Pressure},
    {"saturation_vapour_pressure", &State::saturation_vapour_pressure, UnitKind::Pressure},
    {"saturation_vapour_pressure_ice", &State::saturation_vapour_pressure_ice, UnitKind::Pressure},
    {"enhancement_factor", &State::enhancement_factor, UnitKind::One},
    {"dew_point", &State::dew_point, UnitKind::Temperature},
    {"frost_point", &State::frost_point, UnitKind::Temperature},
    {"relative_humidity", &State::relative_humidity, UnitKind::Percent},
    {"relative_humidity_ice", &State::relative_humidity_ice, UnitKind::Percent},
    {"ppmv", &State::ppmv, UnitKind::Ppm},
    {"ppmv_dry", &State::ppmv_dry, UnitKind::Ppm},
    {"mixing_ratio", &State::mixing_ratio, UnitKind::GramsPerKilogram},
    {"ppmw_dry", &State::ppmw_dry, UnitKind::Ppm},
    {"specific_humidity", &State::specific_humidity, UnitKind::GramsPerKilogram},
    {"ppmw", &State::ppmw, UnitKind::Ppm},
    {"absolute_humidity", &State::absolute_humidity, UnitKind::GramsPerCubicMetre},
    {"enthalpy", &State::enthalpy, UnitKind::KilojoulesPerKilogram},
    {"wet_bulb", &State::wet_bulb, UnitKind::Temperature},
}};

/// A warning: its flag, its code and its English text.
struct WarningInfo {
  Warning flag;
  std::string_view code;
  std::string_view text;
};

/// The warnings, in flag order.
inline constexpr std::array<WarningInfo, kWarningCount> kWarnings = {{
    {kSupersaturated, "supersaturated", "the gas holds more water vapour than saturation allows"},
    {kVapourPressureAtOrAboveTotal, "vapour_pressure_at_or_above_total",
     "the vapour pressure is at or above the total pressure: no mixture exists"},
    {kNoWaterVapour, "no_water_vapour", "the gas holds no water vapour: there is no dew or frost point"},
    {kTemperatureOutOfRange, "temperature_out_of_range",
     "a temperature lies outside the range of the formulas (-100 to +100 °C, ice up to +0.01 °C)"},
    {kEnhancementFactorExtrapolated, "enhancement_factor_extrapolated",
     "the enhancement factor is extrapolated (pressure above 2 MPa or below the saturation vapour pressure)"},
    {kNotAir, "not_air", "the enhancement factor is that of air; enthalpy and wet bulb are for air only"},
    {kWetBulbAboveTemperature, "wet_bulb_above_temperature", "the wet bulb lies above the dry-bulb temperature"},
    {kEnthalpyOutOfRange, "enthalpy_out_of_range", "the enthalpy lies below that of the dry air"},
}};

/// Molar mass of `gas`, g/mol.
double MolarMass(Gas gas);
/// The name of `gas` ("air", "carbon-dioxide", …).
std::string_view GasName(Gas gas);
/// The gas called `name` (exact); nullopt if none is.
std::optional<Gas> FindGas(std::string_view name);
/// The measure whose option is `option` (without "--"); nullopt if none is.
std::optional<Measure> FindMeasure(std::string_view option);
/// The table row of `measure`.
const MeasureInfo& MeasureOf(Measure measure);

}  // namespace moist_air
