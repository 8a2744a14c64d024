#pragma once
// One conversion of the pressure page on the command line: the seven rows as
// the page shows them after the row's "换算".

#include <array>
#include <string>

#include "cli/args.h"
#include "cli/output_file.h"
#include "humidity/pressure_units.h"

namespace cli {

/// The texts of the seven rows in page order: the source row holds the
/// value as typed, the others FormatNumber of convertPageUnits' values with
/// its decimals.
std::array<std::string, humidity::kPageUnitCount> PageTexts(const PressureRequest& request);

/// Writes the rows in `format`:
/// - Table: per row the unit's word, its text and its Chinese name; the
///   source row is marked "(given)".
/// - Csv: a header of the unit words and one record of the texts.
/// - Json: {"from": word, "rows": {word: {"text", "value"}}}, "value" being
///   the unrounded number (null when not finite).
void WritePage(const PressureRequest& request, OutputFormat format, OutputFile& out);

}  // namespace cli
