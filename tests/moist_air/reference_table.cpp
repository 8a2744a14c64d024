/*
 * Reads a comma-separated reference table from the directory named by RORIMET_MOIST_AIR_REFERENCE
 * into column names and rows of doubles. Problems are reported as non-fatal test failures, so the
 * calling test keeps running on an empty table.
 */
#include "reference_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace moist_air_test {

// A missing name records a failure and still returns 0, so the caller carries on instead of
// aborting.
std::size_t Table::Column(const std::string& name) const {
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (columns[i] == name) return i;
  ADD_FAILURE() << "no column " << name;
  return 0;
}

Table ReadReferenceTable(const std::string& file) {
  Table table;
  std::ifstream in(std::string(RORIMET_MOIST_AIR_REFERENCE) + "/" + file);
  if (!in) {
    ADD_FAILURE() << "cannot read " << file;
    return table;
  }
  std::string line;
  std::getline(in, line);
  std::stringstream header(line);
  for (std::string cell; std::getline(header, cell, ',');) table.columns.push_back(cell);
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    std::vector<double> row;
    std::stringstream cells(line);
    std::string cell;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
      // A row shorter than the header is padded, and a missing or empty cell becomes NaN, so every
      // row has exactly columns.size() entries; cells past the header's count are ignored.
      if (!std::getline(cells, cell, ',')) cell.clear();
      row.push_back(cell.empty() ? std::nan("") : std::stod(cell));
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

}  // namespace moist_air_test
