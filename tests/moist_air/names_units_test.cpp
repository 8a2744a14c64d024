// The shared tables: every name found back, and the unit conversions exact
// where the definitions make them so.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "moist_air/names.h"
#include "moist_air/units.h"

namespace {

using namespace moist_air;

// Each table is in its enum's order and its names are distinct, so a lookup
// by position or by name cannot return the wrong row.
TEST(Names, TablesInEnumOrderAndUnique) {
  // Collects gas names to detect a duplicate: insert's second member is false when the name is
  // already there.
  std::set<std::string> names;
  for (std::size_t i = 0; i < kGases.size(); ++i) {
    // A gas's enum value equals its position, so indexing kGases by the enum finds its own row.
    EXPECT_EQ(static_cast<std::size_t>(kGases[i].gas), i);
    EXPECT_EQ(FindGas(kGases[i].name), kGases[i].gas);
    EXPECT_TRUE(names.insert(std::string(kGases[i].name)).second);
  }
  for (std::size_t i = 0; i < kMeasures.size(); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(kMeasures[i].measure), i);
    EXPECT_EQ(FindMeasure(kMeasures[i].option), kMeasures[i].measure);
  }
  // Warning i has flag bit i alone, so flags combine into a mask without overlap.
  for (std::size_t i = 0; i < kWarnings.size(); ++i) EXPECT_EQ(kWarnings[i].flag, 1u << i);
  std::set<std::string> keys;
  for (const auto& q : kQuantities) EXPECT_TRUE(keys.insert(std::string(q.key)).second) << q.key;
  // Unknown spellings return an empty result rather than some row.
  EXPECT_FALSE(FindGas("Air"));
  EXPECT_FALSE(FindMeasure("--rh"));
}

// A tolerance of 0 demands an exact conversion; 760 mmHg is allowed 0.02 Pa from one atmosphere.
struct PressureRow { const char* name; double value; PressureUnit unit; double pascals; double tolerance; };
constexpr PressureRow kPressureRows[] = {
    {"atm", 1.0, PressureUnit::Atm, 101325.0, 0.0},
    {"760 mmHg is one atmosphere", 760.0, PressureUnit::MmHg, 101325.0, 0.02},
    {"psi", 14.6959487755, PressureUnit::Psi, 101325.0, 1e-6},
    {"kgf/cm²", 1.0, PressureUnit::KgfCm2, 98066.5, 0.0},
    {"7 bar", 7.0, PressureUnit::Bar, 7e5, 0.0},
    {"hPa", 1013.25, PressureUnit::HPa, 101325.0, 1e-9},
};

TEST(Units, Pressures) {
  for (const auto& r : kPressureRows) {
    EXPECT_NEAR(ToPascals(r.value, r.unit), r.pascals, r.tolerance) << r.name;
    // Converting to pascals and back must return the value within 1e-12 of it, relative.
    EXPECT_NEAR(FromPascals(ToPascals(r.value, r.unit), r.unit), r.value, 1e-12 * r.value) << r.name;
  }
  // The lookup takes the plain spelling "kgfcm2", while the shown spelling is "kgf/cm²".
  EXPECT_EQ(FindPressureUnit("kgfcm2"), PressureUnit::KgfCm2);
  EXPECT_EQ(UnitSpelling(UnitKind::Pressure, TemperatureUnit::Celsius, PressureUnit::KgfCm2), "kgf/cm²");
}

TEST(Units, Temperatures) {
  EXPECT_DOUBLE_EQ(ToCelsius(212.0, TemperatureUnit::Fahrenheit), 100.0);
  // -40 is where the Celsius and Fahrenheit scales meet, so it maps to itself.
  EXPECT_DOUBLE_EQ(ToCelsius(-40.0, TemperatureUnit::Fahrenheit), -40.0);
  EXPECT_DOUBLE_EQ(ToCelsius(273.15, TemperatureUnit::Kelvin), 0.0);
  EXPECT_DOUBLE_EQ(FromCelsius(37.0, TemperatureUnit::Fahrenheit), 98.6);
  EXPECT_EQ(UnitSpelling(UnitKind::Temperature, TemperatureUnit::Fahrenheit, PressureUnit::Pa), "°F");
  // A dimensionless quantity is spelled "1" whatever units are passed.
  EXPECT_EQ(UnitSpelling(UnitKind::One, TemperatureUnit::Kelvin, PressureUnit::Pa), "1");
}

}  // namespace
