#pragma once
// One moist-air state on the command line: solved from the numbers as
// typed, and printed as a table of Chinese captions with the English keys,
// as CSV, or as JSON. The file conversion writes the same CSV cells.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/args.h"
#include "cli/output_file.h"
#include "moist_air/names.h"
#include "moist_air/state.h"

namespace cli {

/// The caption of each quantity in the table (UTF-8), in kQuantities order.
inline constexpr std::array<std::string_view, moist_air::kQuantities.size()> kQuantityCaptions = {{
    "温度",
    "总压 (绝压)",
    "水汽分压",
    "饱和蒸汽压 (水面)",
    "饱和蒸汽压 (冰面)",
    "增强因子",
    "露点",
    "霜点",
    "相对湿度 (水面)",
    "相对湿度 (冰面)",
    "体积比 (湿基)",
    "体积比 (干基)",
    "混和比",
    "质量比 (干基)",
    "比湿",
    "质量比 (湿基)",
    "绝对湿度",
    "焓",
    "湿球温度",
}};

/// The table's titles: the state, and the state at --to-pressure.
inline constexpr std::string_view kStateTitle = "湿空气状态 state";
inline constexpr std::string_view kAtPressureTitle = "换算压力下 at_pressure";
/// The prefix of the CSV columns of the state at --to-pressure.
inline constexpr std::string_view kAtPressurePrefix = "at_pressure_";

/// The pressure in Pa, absolute, of a pressure typed in the request's unit:
/// with --gauge, 101325 Pa above it.
double AbsolutePascals(const StateRequest& request, double typed);

/// A state, and the same gas at --to-pressure when that was given.
struct SolvedState {
  moist_air::State state;
  moist_air::State atPressure;
  bool hasAtPressure = false;
  std::uint32_t Warnings() const { return state.warnings | (hasAtPressure ? atPressure.warnings : 0u); }
};

/// Solves the request's measure `value`, at `temperature` (both in the
/// request's units) and `pressure` (Pa, absolute).
SolvedState SolveTyped(const StateRequest& request, double value, double temperature, double pressure);

/// The CSV columns: every quantity key, then with --to-pressure the same keys
/// after kAtPressurePrefix, then "warning".
std::vector<std::string> StateColumns(bool atPressure);

/// The cells of those columns: each quantity as the shortest text that
/// reads back as its value, in the request's units ("" when it does not
/// exist), and the warning codes joined by "; ".
void StateCells(const SolvedState& solved, const StateUnits& units, std::vector<std::string>& cells);

/// The warning codes of `warnings` joined by "; " ("" for none).
std::string WarningCodes(std::uint32_t warnings);

/// Solves the state of a request without --input and writes it in its
/// format. Returns the warnings of the state (and of the one at
/// --to-pressure), which the caller reports on standard error.
std::uint32_t WriteState(const Request& request, OutputFile& out);

}  // namespace cli
