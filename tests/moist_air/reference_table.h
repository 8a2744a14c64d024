#pragma once
// The committed reference tables under reference/: plain CSV with a header
// row, read into rows of numbers (an empty cell is NaN).

#include <string>
#include <vector>

namespace moist_air_test {

struct Table {
  std::vector<std::string> columns;
  std::vector<std::vector<double>> rows;
  /// The index of column `name`; fails the test when there is none.
  std::size_t Column(const std::string& name) const;
};

/// reference/<file>, read whole; an empty table (and a test failure) when it
/// cannot be read.
Table ReadReferenceTable(const std::string& file);

}  // namespace moist_air_test
