#pragma once
// The conversion of a CSV file, one press per record: every input column
// is written back, followed by the sixteen result texts, "warning", and with
// --skip-bad "error".

#include <cstdio>

#include "cli/args.h"

namespace cli {

/// Converts the file of `request` (Command::Humidity with `input` set) into
/// `request.output`, in the dialect of the input (delimiter, line end,
/// byte-order mark, encoding). Lines for the user (errors, the count of bad
/// rows and of rows with warnings, the progress bar) go to `diagnostics`.
///
/// A cell that must be a number and is not one (ReadStrictNumber), a unit
/// cell that is not a unit word, or a record with a different count of
/// fields than the header is an error naming the line, the column and the
/// text: the output is discarded and the result is kExitFailed. With
/// --skip-bad such a record is written with empty results and the reason in
/// "error" instead. A missing file, a missing column, an empty input (no
/// header) and broken CSV (an open quote at the end, text after a closing
/// quote) are errors too. Returns the exit code.
int ConvertFile(const Request& request, std::FILE* diagnostics);

}  // namespace cli
