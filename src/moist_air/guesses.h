#pragma once
// First guesses for the searches of the inverses. A guess only saves
// evaluations: every search finds its root from any start in its range.
// Temperatures in °C, pressures in Pa.

#include "moist_air/model.h"
#include "moist_air/saturation.h"

namespace moist_air {

/// The t at which e_s over `phase` (without f) is e^y: a fitted inverse of
/// Hardy's formulas, within 6e-5 K over water at −100…+100 °C and 2e-6 K over
/// ice at −100…+0.01 °C; the Magnus form, a few tenths of a kelvin off,
/// outside those ranges.
double SaturationInverse(Phase phase, double y);

/// The dew point (water) or frost point (ice) of vapour pressure
/// e = exp(ln_e) at p, with f: within about 1e-3 K at the atmosphere,
/// further at high pressures, where f grows.
double PointGuess(Phase phase, double ln_e, double e, double p, const Model& model);

/// The wet bulb at t and p of air whose dew point is about `dew_point`; t
/// itself when the dew point is not below t or not known.
double WetBulbGuess(double t, double p, double dew_point);

}  // namespace moist_air
