#pragma once
// The input cells of one record as a press reads them: a number by the strict
// grammar, a pressure unit by its word, and the reason when a cell is
// neither. The file conversion and the Python module both read cells here,
// so that a cell is taken or refused alike, with the same words.

#include <string>
#include <string_view>

#include "cli/strict_number.h"

namespace cli {

/// "" with `value` set, or why the cell is refused, its text quoted
/// (UTF-8): "'12abc' is not a number".
std::string ReadNumberCell(std::string_view cell, TextEncoding encoding, double& value);

/// "" with `unit` set to a position in the unit list, or why the cell is
/// refused (UTF-8): "'psi' is not one of MPa, bar, mbar or Pa". Blanks
/// around the word are allowed.
std::string ReadUnitCell(std::string_view cell, TextEncoding encoding, int& unit);

/// "column 'name': ", the start of a message about a cell (`name` UTF-8).
std::string ColumnPlace(std::string_view name);

}  // namespace cli
