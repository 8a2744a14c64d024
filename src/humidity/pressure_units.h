#pragma once
// The pressure-unit page as arithmetic: seven units, a factor per pair of
// units stored as its own decimal literal, and the decimals each written row
// is shown with. The page's handlers and the command line both use it.

#include <array>
#include <cstddef>

namespace humidity {

/// The rows of the page, top to bottom.
enum class PageUnit : int { Bar, MPa, KPa, Atm, KgfCm2, MmHg, Psi };
inline constexpr std::size_t kPageUnitCount = 7;

/// kPageFactors[from][to]: the value in `to` of 1 in `from`. Each pair is its
/// own literal, not derived from the others, so converting there and back
/// does not return exactly to the start. The diagonal is never used.
extern const std::array<std::array<double, kPageUnitCount>, kPageUnitCount> kPageFactors;

/// Decimals of the six rows written: the first one below or above the source
/// row in page order gets 5, the other five 4.
inline constexpr int kFirstWrittenDecimals = 5;
inline constexpr int kOtherWrittenDecimals = 4;

/// One conversion: the value of every row, the source row holding the value
/// read; `decimals` of the source row is 0 and `written` false (the page
/// leaves the text the user typed).
struct PageConversion {
  std::array<double, kPageUnitCount> values{};
  std::array<int, kPageUnitCount> decimals{};
  std::array<bool, kPageUnitCount> written{};
};

PageConversion convertPageUnits(PageUnit from, double value);

}  // namespace humidity
