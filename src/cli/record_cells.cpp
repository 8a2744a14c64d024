/*
 * Reads one cell into a number or a unit position. It returns "" on success, and on refusal it
 * returns the reason with the cell quoted in UTF-8.
 */
#include "cli/record_cells.h"

#include <optional>

#include "cli/encoding.h"
#include "cli/names.h"
#include "cli/quote.h"

namespace cli {

std::string ReadNumberCell(std::string_view cell, TextEncoding encoding, double& value) {
  const std::optional<double> v = ReadStrictNumber(cell, encoding);
  if (!v) return Quote(ToUtf8(cell, encoding)) + " " + WhyNotANumber(cell, encoding);
  // On refusal `value` is left untouched.
  value = *v;
  return {};
}

std::string ReadUnitCell(std::string_view cell, TextEncoding encoding, int& unit) {
  // Spaces and tabs are trimmed before the lookup, so " bar\t" is found as "bar". A cell of blanks
  // only becomes the empty word. The message still quotes the untrimmed cell.
  const std::size_t first = cell.find_first_not_of(" \t");
  const std::string_view word =
      first == std::string_view::npos ? std::string_view() : cell.substr(first, cell.find_last_not_of(" \t") - first + 1);
  const std::optional<humidity::PressureUnit> u = FindWord(kPressureUnitWords, word);
  if (!u) return Quote(ToUtf8(cell, encoding)) + " is not one of " + WordChoices(kPressureUnitWords);
  unit = static_cast<int>(*u);
  return {};
}

std::string ColumnPlace(std::string_view name) { return "column " + Quote(name) + ": "; }

}  // namespace cli
