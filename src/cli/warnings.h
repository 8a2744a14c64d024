#pragma once
// Warnings about a press whose inputs describe a state that cannot exist, or
// lie outside what the formulas are meant for. They never change a result
// text: the texts stay the window's.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "humidity/press.h"

namespace cli {

/// One warning each; a press may raise several.
enum class Warning : std::uint32_t {
  /// The relative humidity shown at 101325 Pa is above 100 (the text reads
  /// more than "100.0000").
  SupersaturatedAtStandard = 1u << 0,
  /// The same for the result group after the pressure change.
  SupersaturatedAtWorking = 1u << 1,
  /// The vapour pressure at 101325 Pa is at or above 101325 Pa.
  VapourAboveTotalAtStandard = 1u << 2,
  /// The vapour pressure after the pressure change is at or above the
  /// absolute working pressure (the press's ratio times 101325 Pa).
  VapourAboveTotalAtWorking = 1u << 3,
  /// The vapour pressure is below 0: a negative humidity was given.
  NegativeVapourPressure = 1u << 4,
  /// The absolute working pressure is at or below 0.
  NoWorkingPressure = 1u << 5,
  /// The air temperature is below -100 °C or above +200 °C.
  TemperatureOutOfRange = 1u << 6,
  /// A result is infinite or not a number although the working pressure is
  /// above 0 (an infinite or absurd gauge pressure, say).
  NotFinite = 1u << 7,
  /// The vapour pressure is exactly 0: dry air (a relative humidity of 0).
  NoWaterVapour = 1u << 8,
};
inline constexpr int kWarningCount = 9;

/// A set of warnings, one bit per Warning.
using WarningSet = std::uint32_t;

inline constexpr double kLowestTemperature = -100.0;
inline constexpr double kHighestTemperature = 200.0;

/// The warnings of a press (run from the state of a fresh program, with a
/// measure in the list and a direction) on its inputs and results.
WarningSet FindWarnings(const humidity::PressInput& input, const humidity::PressResult& result);

/// The text of one warning (ASCII English).
const char* WarningText(Warning warning);

/// The texts of a set, in the order of Warning.
std::vector<std::string_view> WarningTexts(WarningSet warnings);

/// The texts of a set joined by "; "; "" for none.
std::string DescribeWarnings(WarningSet warnings);

}  // namespace cli
