/*
 * Builds a result's CSV column name: its group key, an underscore, then its row key.
 */
#include "cli/names.h"

namespace cli {

std::string ResultColumn(std::size_t index) {
  // Index 9 gives group 9 / 8 = 1 and row 9 % 8 = 1, which is "working_dew_point".
  const ResultGroupName& group = kResultGroupNames[index / humidity::kResultRowCount];
  const ResultRowName& row = kResultRowNames[index % humidity::kResultRowCount];
  std::string column(group.key);
  column += '_';
  column += row.key;
  return column;
}

}  // namespace cli
