// rorimet._core.press and .pressure_page: the window's press and its
// pressure page over arrays, as the command line runs them.

#include <cmath>
#include <cstdint>
#include <optional>

#include "cli/names.h"
#include "cli/press_texts.h"
#include "cli/warnings.h"
#include "humidity/pressure_units.h"
#include "python/bindings.h"
#include "python/split_rows.h"
#include "python/text_column.h"
#include "values/format_number.h"
#include "values/owned_text.h"

namespace py = pybind11;

namespace rorimet_python {
namespace {


// Views of the five input columns for one call, plus the direction that every row shares. Row(i)
// gathers row i into the PressInput the core takes, so the loops can read inputs by index from any
// slice.
struct PressColumns {
  Column<std::int32_t> measure, unit;
  Column<double> value, temperature, pressure;
  humidity::PressureDirection direction;

  humidity::PressInput Row(std::size_t i) const {
    humidity::PressInput in;
    in.measure = measure[i];
    in.value = value[i];
    in.temperature = temperature[i];
    in.direction = direction;
    in.pressureUnit = unit[i];
    in.pressure = pressure[i];
    return in;
  }
};

// Only the three double inputs are tested; measure and unit are integer columns. The count feeds
// "nan_rows".
bool HasNaN(const humidity::PressInput& in) {
  return std::isnan(in.value) || std::isnan(in.temperature) || std::isnan(in.pressure);
}

// The warning texts of the rows, one Python str per distinct set.
py::array WarningObjects(const std::vector<cli::WarningSet>& sets) {
  py::array out(py::dtype("O"), py::array::ShapeContainer{static_cast<py::ssize_t>(sets.size())});
  auto** cells = static_cast<PyObject**>(out.mutable_data());
  // One slot per WarningSet value, so each distinct set is described and turned into a str once,
  // and rows with the same set point at one shared object.
  std::vector<py::object> known(std::size_t{1} << cli::kWarningCount);
  for (std::size_t i = 0; i < sets.size(); ++i) {
    py::object& text = known[sets[i]];
    if (!text) text = py::str(cli::DescribeWarnings(sets[i]));
    // The array cell takes a reference of its own. The reference in `known` is dropped when the
    // vector is destroyed, which leaves the array as the owner.
    cells[i] = text.inc_ref().ptr();
  }
  return out;
}

/// The sixteen results and the warnings of `rows` presses. With `texts`
/// the window's texts ('<U' arrays, "warning" too); otherwise the numbers,
/// "warning" as an object array of the warning texts. "nan_rows" counts the
/// rows with a NaN among the value, temperature and pressure.
py::dict Press(const Ints& measure, const Doubles& value, const Doubles& temperature, const Doubles& pressure,
               const Ints& unit, int direction, bool texts, std::size_t rows) {
  const PressColumns columns{Column<std::int32_t>(measure, rows, "measure"), Column<std::int32_t>(unit, rows, "unit"),
                             Column<double>(value, rows, "value"), Column<double>(temperature, rows, "temperature"),
                             Column<double>(pressure, rows, "pressure"),
                             static_cast<humidity::PressureDirection>(direction)};
  // One set per row, written by row index, so the slices write disjoint entries.
  std::vector<cli::WarningSet> warnings(rows);
  std::size_t nanRows = 0;
  std::vector<std::size_t> nanPerSlice;
  py::dict out;
  // Below kSplitRows rows this is one slice. For example, 100000 rows with set_threads unset on
  // eight cores give min(8, 100000 / 8192) = 8 slices.
  const unsigned slices = ThreadsToUse(rows);
  nanPerSlice.assign(slices, 0);

  if (texts) {
    // Each result column gets one TextColumn per slice, so a thread appends only to its own slice;
    // StringArray later joins the slices in order.
    std::vector<SlicedColumn> results(cli::kResultCount, SlicedColumn(slices));
    {
      py::gil_scoped_release unlocked;
      RunSlices(rows, slices, [&](unsigned s, std::size_t begin, std::size_t end) {
        // This sets capacity only: ten bytes per text is a guess, and Append grows past it.
        for (SlicedColumn& c : results) c[s].Reserve(end - begin, (end - begin) * 10);
        std::size_t nan = 0;  // counted here: a shared counter would bounce between cores
        for (std::size_t i = begin; i < end; ++i) {
          const humidity::PressInput in = columns.Row(i);
          nan += HasNaN(in);
          const humidity::PressResult press = cli::RunPress(in);
          // Appending to slice s keeps row order inside the slice, because rows are visited from
          // begin to end.
          cli::VisitResultTexts(press, [&](std::size_t k, double, std::string_view text) { results[k][s].Append(text); });
          warnings[i] = cli::FindWarnings(in, press);
        }
        nanPerSlice[s] = nan;
      });
    }
    for (std::size_t k = 0; k < cli::kResultCount; ++k) out[py::str(cli::ResultColumn(k))] = StringArray(results[k]);
    SlicedColumn warningTexts(1);
    // The texts are cached per set value as plain strings and appended to one slice on the calling
    // thread, so no Python object is made per row.
    std::vector<std::optional<std::string>> known(std::size_t{1} << cli::kWarningCount);
    for (cli::WarningSet w : warnings) {
      if (!known[w]) known[w] = cli::DescribeWarnings(w);
      warningTexts[0].Append(*known[w]);
    }
    out[py::str(cli::kWarningColumn)] = StringArray(warningTexts);
  } else {
    // The result arrays are allocated while the lock is held; the loop below writes only through
    // the raw pointers in `data`.
    std::vector<py::array_t<double>> results;
    std::vector<double*> data;
    for (std::size_t k = 0; k < cli::kResultCount; ++k) {
      results.emplace_back(rows);
      data.push_back(results.back().mutable_data());
    }
    {
      py::gil_scoped_release unlocked;
      RunSlices(rows, slices, [&](unsigned s, std::size_t begin, std::size_t end) {
        std::size_t nan = 0;
        for (std::size_t i = begin; i < end; ++i) {
          const humidity::PressInput in = columns.Row(i);
          nan += HasNaN(in);
          const humidity::PressResult press = cli::RunPress(in);
          for (std::size_t k = 0; k < cli::kResultCount; ++k)
            data[k][i] = cli::GroupOf(press, k).rows[k % humidity::kResultRowCount].value;
          warnings[i] = cli::FindWarnings(in, press);
        }
        nanPerSlice[s] = nan;
      });
    }
    for (std::size_t k = 0; k < cli::kResultCount; ++k) out[py::str(cli::ResultColumn(k))] = results[k];
    out[py::str(cli::kWarningColumn)] = WarningObjects(warnings);
  }
  // RunSlices has joined every thread by now, so each slice's count is final.
  for (std::size_t n : nanPerSlice) nanRows += n;
  out["nan_rows"] = nanRows;
  return out;
}

/// The pressure page: per page unit (by its word) the value of every row;
/// with `texts` the page's texts of the rows it writes ("" for the row of
/// `unit`, which keeps what was typed).
py::dict PressurePage(const Doubles& value, int unit, bool texts) {
  // The page runs all rows on the calling thread, with no slicing, whatever the row count.
  const std::size_t rows = static_cast<std::size_t>(value.size());
  const double* v = value.data();
  py::dict out;
  if (texts) {
    std::vector<SlicedColumn> columns(humidity::kPageUnitCount, SlicedColumn(1));
    {
      py::gil_scoped_release unlocked;
      for (std::size_t i = 0; i < rows; ++i) {
        const humidity::PageConversion c = humidity::convertPageUnits(static_cast<humidity::PageUnit>(unit), v[i]);
        // The OwnedText temporary lives until the end of the full expression and Append copies its
        // bytes, so the view never outlives the text. Units the conversion does not write get an
        // empty text.
        for (std::size_t k = 0; k < humidity::kPageUnitCount; ++k)
          columns[k][0].Append(c.written[k] ? values::OwnedText(values::FormatNumber(c.values[k], c.decimals[k], false)).view()
                                            : std::string_view());
      }
    }
    // The keys are the words of kPageUnitWords, in the same order k as the conversion's arrays.
    for (std::size_t k = 0; k < humidity::kPageUnitCount; ++k)
      out[py::str(std::string(cli::kPageUnitWords[k].word))] = StringArray(columns[k]);
    return out;
  }
  std::vector<py::array_t<double>> columns;
  std::vector<double*> data;
  for (std::size_t k = 0; k < humidity::kPageUnitCount; ++k) {
    columns.emplace_back(rows);
    data.push_back(columns.back().mutable_data());
  }
  {
    py::gil_scoped_release unlocked;
    for (std::size_t i = 0; i < rows; ++i) {
      const humidity::PageConversion c = humidity::convertPageUnits(static_cast<humidity::PageUnit>(unit), v[i]);
      // The numbers take c.values[k] for every unit, whether or not the conversion marks it
      // written.
      for (std::size_t k = 0; k < humidity::kPageUnitCount; ++k) data[k][i] = c.values[k];
    }
  }
  for (std::size_t k = 0; k < humidity::kPageUnitCount; ++k)
    out[py::str(std::string(cli::kPageUnitWords[k].word))] = columns[k];
  return out;
}

// Builds a Python list of the table's words in table order, so a word's position in the list is
// its position in the table.
template <class Value, std::size_t N>
py::list Words(const std::array<cli::Word<Value>, N>& list) {
  py::list words;
  for (const auto& w : list) words.append(py::str(std::string(w.word)));
  return words;
}

}  // namespace

// Adds the two loops, the word lists and choices, and the column names to the module.
void RegisterPress(py::module_& m) {
  m.def("press", &Press, py::arg("measure"), py::arg("value"), py::arg("temperature"), py::arg("pressure"),
        py::arg("unit"), py::arg("direction"), py::arg("texts"), py::arg("rows"));
  m.def("pressure_page", &PressurePage, py::arg("value"), py::arg("unit"), py::arg("texts"));
  m.attr("MEASURE_WORDS") = Words(cli::kMeasureWords);
  m.attr("PRESSURE_UNIT_WORDS") = Words(cli::kPressureUnitWords);
  m.attr("DIRECTION_WORDS") = Words(cli::kDirectionWords);
  m.attr("PAGE_UNIT_WORDS") = Words(cli::kPageUnitWords);
  m.attr("MEASURE_CHOICES") = cli::WordChoices(cli::kMeasureWords);
  m.attr("PRESSURE_UNIT_CHOICES") = cli::WordChoices(cli::kPressureUnitWords);
  m.attr("DIRECTION_CHOICES") = cli::WordChoices(cli::kDirectionWords);
  m.attr("PAGE_UNIT_CHOICES") = cli::WordChoices(cli::kPageUnitWords);
  py::list columns;
  // RESULT_COLUMNS lists the keys of the press result in order k, the same names Press gives its
  // arrays.
  for (std::size_t k = 0; k < cli::kResultCount; ++k) columns.append(cli::ResultColumn(k));
  m.attr("RESULT_COLUMNS") = columns;
  m.attr("WARNING_COLUMN") = std::string(cli::kWarningColumn);
  m.attr("ERROR_COLUMN") = std::string(cli::kErrorColumn);
  m.attr("DEFAULT_PRESSURE_TEXT") = std::string(cli::kDefaultPressureText);
}

}  // namespace rorimet_python
