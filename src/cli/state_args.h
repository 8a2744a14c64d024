#pragma once
// The command line of `rorimet-convert state`, read into a StateRequest.

#include <span>
#include <string_view>

#include "cli/args.h"

namespace cli {

/// Reads the arguments after "state". Exactly one humidity measure is given,
/// as a value (--rh 50) or, with --input, as a column (--rh-column NAME). A
/// wet bulb or an enthalpy needs the gas to be air.
ParsedArguments ParseStateArguments(std::span<const std::string_view> args);

/// "--dew-point" …: the option of a measure, and of its column.
std::string MeasureOption(moist_air::Measure measure);
std::string MeasureColumnOption(moist_air::Measure measure);

}  // namespace cli
