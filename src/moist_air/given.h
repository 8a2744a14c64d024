#pragma once
// From a given measure to the mole fraction of water vapour: the first half
// of solving a state.

#include <cstdint>

#include "moist_air/model.h"

namespace moist_air {

/// The mole fraction a measure gives, with the warnings the input itself
/// raises. x is NaN when no state exists (the warnings say why); it may be
/// ≥ 1 or < 0, which the state reports.
struct GivenFraction {
  double x;
  std::uint32_t warnings;
};

/// The mole fraction that in.measure = in.value gives at in.temperature and
/// in.pressure (both valid: finite, T > 0 K, P > 0).
GivenFraction MoleFractionOf(const StateInput& in, const Model& model);

}  // namespace moist_air
