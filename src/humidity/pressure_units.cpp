/*
 * Converts a value typed on one row of the pressure page into the other six units by multiplying
 * it by that row's factors. The source value is copied unchanged and marked unwritten.
 */
#include "humidity/pressure_units.h"

namespace humidity {

// Rows: from; columns: to (bar, MPa, kPa, atm, kgf/cm², mmHg, PSI).
const std::array<std::array<double, kPageUnitCount>, kPageUnitCount> kPageFactors = {{
    {0, 0.1, 100, 0.98692327, 1.01971621, 750.061682704, 14.50377439},
    {10, 0, 1000, 9.86923267, 10.19716213, 7500.61682704, 145.0377439},
    {0.01, 0.001, 0, 0.00986923, 0.01019716, 7.50061683, 0.14503774},
    {1.01325, 0.101325, 101.325, 0, 1.03322745, 760, 14.6959494},
    {0.980665, 0.0980665, 98.0665, 0.96784111, 0, 735.55924007, 14.22334391},
    {0.00133322, 0.000133322, 0.13332237, 0.00131579, 0.00135951, 0, 0.01933678},
    {0.06894757, 0.006894757, 6.894757, 0.06804596, 0.07030695, 51.71493037, 0},
}};

PageConversion convertPageUnits(PageUnit from, double value) {
  PageConversion out;
  const auto source = static_cast<std::size_t>(from);
  bool first = true;
  for (std::size_t row = 0; row < kPageUnitCount; ++row) {
    if (row == source) {
      out.values[row] = value;
      continue;
    }
    out.values[row] = value * kPageFactors[source][row];
    // The first row written is the lowest-numbered row other than the source. Converting from Atm,
    // bar gets 5 decimals; converting from bar, MPa does, so 2 bar shows as 0.20000 MPa.
    out.decimals[row] = first ? kFirstWrittenDecimals : kOtherWrittenDecimals;
    out.written[row] = true;
    first = false;
  }
  return out;
}

}  // namespace humidity
