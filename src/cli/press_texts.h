#pragma once
// One press as the command line runs it: computePress from the state of a
// freshly started window, and the sixteen results turned into the texts the
// window writes (FormatNumber with the row's decimals, no separators).

#include <cstddef>
#include <string_view>

#include "cli/names.h"
#include "humidity/press.h"
#include "values/format_number.h"
#include "values/memory.h"

namespace cli {

/// The press the window makes with these inputs right after it starts.
inline humidity::PressResult RunPress(const humidity::PressInput& input) {
  return humidity::computePress(input, humidity::HumidityState{});
}

/// The group of a result index (0…15) and its row.
inline const humidity::GroupResults& GroupOf(const humidity::PressResult& r, std::size_t index) {
  return index < humidity::kResultRowCount ? r.standard : r.working;
}

/// Calls visit(index, value, text) for the sixteen results in window order
/// (the standard rows, then the working rows); `text` is valid during the
/// call only. A press with a measure in the list and a direction writes every
/// row; a row the press leaves has the text "".
template <class Visit>
void VisitResultTexts(const humidity::PressResult& result, Visit&& visit) {
  for (std::size_t index = 0; index < kResultCount; ++index) {
    const std::size_t row = index % humidity::kResultRowCount;
    const humidity::RowResult& r = GroupOf(result, index).rows[row];
    if (!r.written) {
      visit(index, r.value, std::string_view());
      continue;
    }
    char* text = values::FormatNumber(r.value, humidity::kResultDecimals[row], false);
    visit(index, r.value, std::string_view(text));
    values::FreeBlock(text);
  }
}

}  // namespace cli
