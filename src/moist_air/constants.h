#pragma once
// The physical constants of the moist-air states, each written once.

namespace moist_air {

/// Molar mass of water, g/mol (IAPWS-95).
inline constexpr double kMolarMassWater = 18.015268;
/// Molar mass of dry air, g/mol (Picard et al. 2008, the CIPM-2007 air).
inline constexpr double kMolarMassAir = 28.96546;
/// Molar gas constant, J/(mol·K) (CODATA 2018, exact).
inline constexpr double kGasConstant = 8.314462618;
/// T = t + kKelvinOffset.
inline constexpr double kKelvinOffset = 273.15;
/// The standard atmosphere, Pa: the default total pressure and the gauge zero.
inline constexpr double kStandardPressure = 101325.0;
/// The triple point of water, °C: the top of the ice formulas.
inline constexpr double kTriplePoint = 0.01;
/// The range the saturation formulas are fitted over, °C.
inline constexpr double kFittedLow = -100.0;
inline constexpr double kFittedHigh = 100.0;
/// The highest total pressure the enhancement factor is fitted to, Pa.
inline constexpr double kEnhancementFittedPressure = 2.0e6;
/// The lowest temperature a dew or frost point is searched down to, °C.
inline constexpr double kSearchLow = -150.0;

}  // namespace moist_air
