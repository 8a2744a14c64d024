#pragma once
// One press of "计算" on the command line, printed as a table of the
// window's captions and units, as CSV, or as JSON.

#include "cli/args.h"
#include "cli/output_file.h"
#include "cli/warnings.h"
#include "humidity/press.h"

namespace cli {

/// The window's inputs for a one-press request (its value and temperature
/// given).
humidity::PressInput PressInputOf(const HumidityRequest& request);

/// Runs the press and writes its sixteen results in `format`:
/// - Table: the group titles "计算值" and "带压换算", then per row the
///   window's caption, text and unit (UTF-8, aligned in columns).
/// - Csv: a header of the result columns (ResultColumn) and "warning", and
///   one record of the texts.
/// - Json: {"input": …, "standard": {row key: {"unit", "text", "value"}},
///   "working": …, "warnings": […]}; "value" is the unrounded number (null
///   when not finite), "text" what the window shows.
/// Returns the warnings, which the caller also reports on standard error.
WarningSet WritePress(const HumidityRequest& request, OutputFormat format, OutputFile& out);

}  // namespace cli
