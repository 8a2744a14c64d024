#pragma once
// The model choices behind a state that only comparisons change: the
// enhancement factor can be set to 1, to compare with formulas that leave it
// out. The shells always use the default.

#include "moist_air/state.h"

namespace moist_air {

struct Model {
  bool enhancement = true;  // false: f = 1 everywhere
};

/// Solve with a model other than the default.
State SolveWith(const StateInput& in, const Model& model);

/// FromMoleFraction with a model other than the default.
State FromMoleFractionWith(double temperature, double pressure, double x, Gas gas, const Model& model);

}  // namespace moist_air
