#pragma once
// The temperature and pressure units of the moist-air shells: the words the
// user writes, the spellings shown beside numbers, and exact conversions to
// and from the °C and Pa the states are computed in.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "moist_air/names.h"

namespace moist_air {

enum class TemperatureUnit : std::uint8_t { Celsius, Fahrenheit, Kelvin };
enum class PressureUnit : std::uint8_t { Pa, HPa, KPa, MPa, Bar, Mbar, Atm, Psi, MmHg, KgfCm2 };

/// A unit: the word for options, its spelling in `units` and tables, and for
/// pressures the pascals in one of it.
struct TemperatureUnitInfo {
  TemperatureUnit unit;
  std::string_view word;
  std::string_view spelling;
};
struct PressureUnitInfo {
  PressureUnit unit;
  std::string_view word;
  std::string_view spelling;
  double pascals;
};

inline constexpr std::array<TemperatureUnitInfo, 3> kTemperatureUnits = {{
    {TemperatureUnit::Celsius, "C", "°C"},
    {TemperatureUnit::Fahrenheit, "F", "°F"},
    {TemperatureUnit::Kelvin, "K", "K"},
}};

/// Exact by definition: the standard atmosphere; the pound-force per square
/// inch from the avoirdupois pound (0.45359237 kg), standard gravity
/// (9.80665 m/s²) and the inch (0.0254 m); the conventional millimetre of
/// mercury (13.5951 g/cm³ × 9.80665 m/s² × 1 mm); the kilogram-force.
inline constexpr std::array<PressureUnitInfo, 10> kPressureUnits = {{
    {PressureUnit::Pa, "Pa", "Pa", 1.0},
    {PressureUnit::HPa, "hPa", "hPa", 100.0},
    {PressureUnit::KPa, "kPa", "kPa", 1000.0},
    {PressureUnit::MPa, "MPa", "MPa", 1.0e6},
    {PressureUnit::Bar, "bar", "bar", 1.0e5},
    {PressureUnit::Mbar, "mbar", "mbar", 100.0},
    {PressureUnit::Atm, "atm", "atm", kStandardPressure},
    {PressureUnit::Psi, "psi", "psi", 0.45359237 * 9.80665 / (0.0254 * 0.0254)},
    {PressureUnit::MmHg, "mmHg", "mmHg", 13595.1 * 9.80665 * 0.001},
    {PressureUnit::KgfCm2, "kgfcm2", "kgf/cm²", 98066.5},
}};

std::optional<TemperatureUnit> FindTemperatureUnit(std::string_view word);
std::optional<PressureUnit> FindPressureUnit(std::string_view word);

/// °C from a temperature in `unit`, and back.
double ToCelsius(double value, TemperatureUnit unit);
double FromCelsius(double celsius, TemperatureUnit unit);
/// Pa from a pressure in `unit`, and back.
double ToPascals(double value, PressureUnit unit);
double FromPascals(double pascals, PressureUnit unit);
/// Pa, absolute, of a pressure typed in `unit`; a gauge pressure lies one
/// standard atmosphere above what is typed.
double AbsolutePascals(double typed, PressureUnit unit, bool gauge);

/// The value of a quantity of `kind` in the user's units, from the state's
/// °C or Pa (others pass through), and the reverse.
double FromStateUnit(double value, UnitKind kind, TemperatureUnit t, PressureUnit p);
double ToStateUnit(double value, UnitKind kind, TemperatureUnit t, PressureUnit p);

/// How a unit of `kind` is spelled ("°C", "kgf/cm²", "%", "g/m³", "1", …).
std::string_view UnitSpelling(UnitKind kind, TemperatureUnit t, PressureUnit p);

}  // namespace moist_air
