/*
 * Converts temperatures and pressures between the user's units and the °C and Pa that states use,
 * finds units by the word typed for them, and gives their spellings. Pressure conversions and
 * spellings index the tables in units.h by the enum's value, so each table's order must match its
 * enum's order.
 */
#include "moist_air/units.h"

#include "moist_air/constants.h"

namespace moist_air {
namespace {

// Worked example for Fahrenheit: 212 °F gives (212 − 32) / 1.8 = 100 °C, and 100 °C gives 100 ×
// 1.8 + 32 = 212 °F.
constexpr double kFahrenheitZero = 32.0;           // °F at 0 °C
constexpr double kFahrenheitPerKelvin = 9.0 / 5.0;

}  // namespace

// Linear search with an exact, case-sensitive match, so "c" finds nothing where "C" finds Celsius;
// an unknown word gives nullopt.
std::optional<TemperatureUnit> FindTemperatureUnit(std::string_view word) {
  for (const TemperatureUnitInfo& u : kTemperatureUnits)
    if (u.word == word) return u.unit;
  return std::nullopt;
}

std::optional<PressureUnit> FindPressureUnit(std::string_view word) {
  for (const PressureUnitInfo& u : kPressureUnits)
    if (u.word == word) return u.unit;
  return std::nullopt;
}

double ToCelsius(double value, TemperatureUnit unit) {
  switch (unit) {
    case TemperatureUnit::Fahrenheit: return (value - kFahrenheitZero) / kFahrenheitPerKelvin;
    case TemperatureUnit::Kelvin: return value - kKelvinOffset;
    case TemperatureUnit::Celsius: break;
  }
  return value;
}

double FromCelsius(double celsius, TemperatureUnit unit) {
  switch (unit) {
    case TemperatureUnit::Fahrenheit: return celsius * kFahrenheitPerKelvin + kFahrenheitZero;
    case TemperatureUnit::Kelvin: return celsius + kKelvinOffset;
    case TemperatureUnit::Celsius: break;
  }
  return celsius;
}

// Bar is index 4, scale 1e5, so 2 bar gives 2e5 Pa.
double ToPascals(double value, PressureUnit unit) {
  return value * kPressureUnits[static_cast<std::size_t>(unit)].pascals;
}

// The gauge offset is added after conversion, so it is always one standard atmosphere in pascals,
// whatever the typed unit.
double AbsolutePascals(double typed, PressureUnit unit, bool gauge) {
  return ToPascals(typed, unit) + (gauge ? kStandardPressure : 0.0);
}

double FromPascals(double pascals, PressureUnit unit) {
  return pascals / kPressureUnits[static_cast<std::size_t>(unit)].pascals;
}

// Kinds other than temperature and pressure come back unchanged.
double FromStateUnit(double value, UnitKind kind, TemperatureUnit t, PressureUnit p) {
  if (kind == UnitKind::Temperature) return FromCelsius(value, t);
  if (kind == UnitKind::Pressure) return FromPascals(value, p);
  return value;
}

double ToStateUnit(double value, UnitKind kind, TemperatureUnit t, PressureUnit p) {
  if (kind == UnitKind::Temperature) return ToCelsius(value, t);
  if (kind == UnitKind::Pressure) return ToPascals(value, p);
  return value;
}

// UnitKind::One falls through to "1".
std::string_view UnitSpelling(UnitKind kind, TemperatureUnit t, PressureUnit p) {
  switch (kind) {
    case UnitKind::Temperature: return kTemperatureUnits[static_cast<std::size_t>(t)].spelling;
    case UnitKind::Pressure: return kPressureUnits[static_cast<std::size_t>(p)].spelling;
    case UnitKind::Percent: return "%";
    case UnitKind::Ppm: return "ppm";
    case UnitKind::GramsPerKilogram: return "g/kg";
    case UnitKind::GramsPerCubicMetre: return "g/m³";
    case UnitKind::KilojoulesPerKilogram: return "kJ/kg";
    case UnitKind::One: break;
  }
  return "1";
}

}  // namespace moist_air
