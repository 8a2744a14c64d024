#pragma once
// `state --input`: one moist-air state per record of a CSV file, through the
// machinery of the file conversion.

#include <cstdio>

#include "cli/args.h"

namespace cli {

/// Converts the file of `request` (Command::State with `input` set): every
/// input column is written back, followed by the columns of StateColumns
/// and, with --skip-bad, "error". The measure, the temperature and the
/// pressure come from their columns or from the command line; numbers are
/// read strictly and in the request's units (a pressure cell with --gauge is
/// above the atmosphere). Errors and summaries as ConvertFile. Returns the
/// exit code.
int ConvertStateFile(const Request& request, std::FILE* diagnostics);

}  // namespace cli
