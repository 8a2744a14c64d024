// rorimet._core.convert_cells: the records of a frame converted as
// `rorimet-convert humidity --input` converts the records of a file, cell by
// cell with the same reading, the same press and the same texts.

#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/file_columns.h"
#include "cli/names.h"
#include "cli/press_texts.h"
#include "cli/quote.h"
#include "cli/record_cells.h"
#include "cli/warnings.h"
#include "python/bindings.h"
#include "python/split_rows.h"
#include "python/text_column.h"

namespace py = pybind11;

namespace rorimet_python {
namespace {

/// One cell of a column of Python objects: a number (None is NaN), a text,
/// or anything else (kept as its str() for the message).
struct Cell {
  enum class Kind : std::uint8_t { Number, Text, Other } kind = Kind::Number;
  double number = NAN;
  std::string_view text;
};

/// Where one input of the press comes from: a fixed value, a column of
/// floats, or a column of Python objects.
class Input {
 public:
  Input(const py::tuple& spec, std::size_t rows, bool unitWords);

  /// "" with the number (or unit position) of `row` set, or the reason.
  std::string Read(std::size_t row, double& number) const;
  std::string ReadUnit(std::size_t row, int& unit) const;

 private:
  enum class Kind { Fixed, Numbers, Cells } kind_ = Kind::Fixed;
  std::string name_;  // the column, for messages
  double fixed_ = 0;
  py::array_t<double, py::array::c_style | py::array::forcecast> numbers_;
  std::vector<Cell> cells_;
  std::deque<std::string> others_;  // the texts of Kind::Other cells
};

std::string_view KeepText(std::deque<std::string>& store, PyObject* object) {
  PyObject* text = PyObject_Str(object);
  if (!text) {
    PyErr_Clear();
    text = PyObject_ASCII(object);
  }
  Py_ssize_t size = 0;
  const char* utf8 = text ? PyUnicode_AsUTF8AndSize(text, &size) : nullptr;
  if (!utf8) PyErr_Clear();
  store.emplace_back(utf8 ? std::string(utf8, static_cast<std::size_t>(size)) : std::string("?"));
  Py_XDECREF(text);
  return store.back();
}

Input::Input(const py::tuple& spec, std::size_t rows, bool unitWords) {
  const std::string kind = spec[0].cast<std::string>();
  name_ = spec[1].cast<std::string>();
  if (kind == "fixed") {
    fixed_ = spec[2].cast<double>();
    return;
  }
  if (kind == "numbers") {
    kind_ = Kind::Numbers;
    numbers_ = spec[2].cast<decltype(numbers_)>();
    if (static_cast<std::size_t>(numbers_.size()) != rows) throw py::value_error(name_ + ": wrong number of rows");
    return;
  }
  kind_ = Kind::Cells;
  const py::array objects = spec[2].cast<py::array>();
  if (objects.dtype().kind() != 'O' || static_cast<std::size_t>(objects.size()) != rows || objects.ndim() != 1)
    throw py::value_error(name_ + ": a flat object array was expected");
  const py::array contiguous = py::array::ensure(objects, py::array::c_style);
  auto* const* items = static_cast<PyObject* const*>(contiguous.data());
  cells_.resize(rows);
  for (std::size_t i = 0; i < rows; ++i) {
    PyObject* o = items[i];
    Cell& cell = cells_[i];
    if (o == nullptr || o == Py_None) {
      if (unitWords) cell = {Cell::Kind::Other, NAN, KeepText(others_, Py_None)};
      continue;  // a missing number: NaN
    }
    if (PyUnicode_Check(o)) {
      Py_ssize_t size = 0;
      // Python keeps the UTF-8 form inside the str, which the caller's
      // array keeps alive for the whole call.
      const char* utf8 = PyUnicode_AsUTF8AndSize(o, &size);
      if (utf8) {
        cell = {Cell::Kind::Text, NAN, std::string_view(utf8, static_cast<std::size_t>(size))};
        continue;
      }
      PyErr_Clear();
    } else if (!unitWords && !PyBool_Check(o) && (PyFloat_Check(o) || PyLong_Check(o) || PyNumber_Check(o))) {
      const double v = PyFloat_AsDouble(o);
      if (!(v == -1.0 && PyErr_Occurred())) {
        cell.number = v;
        continue;
      }
      PyErr_Clear();
    }
    cell = {Cell::Kind::Other, NAN, KeepText(others_, o)};
  }
}

std::string Input::Read(std::size_t row, double& number) const {
  switch (kind_) {
    case Kind::Fixed: number = fixed_; return {};
    case Kind::Numbers: number = numbers_.data()[row]; return {};
    case Kind::Cells: break;
  }
  const Cell& cell = cells_[row];
  std::string why;
  switch (cell.kind) {
    case Cell::Kind::Number: number = cell.number; return {};
    case Cell::Kind::Text: why = cli::ReadNumberCell(cell.text, cli::TextEncoding::Utf8, number); break;
    case Cell::Kind::Other: why = cli::Quote(cell.text) + " is not a number"; break;
  }
  return why.empty() || name_.empty() ? why : cli::ColumnPlace(name_) + why;
}

std::string Input::ReadUnit(std::size_t row, int& unit) const {
  if (kind_ == Kind::Fixed) {
    unit = static_cast<int>(fixed_);
    return {};
  }
  const Cell& cell = cells_[row];
  const std::string why =
      cell.kind == Cell::Kind::Text ? cli::ReadUnitCell(cell.text, cli::TextEncoding::Utf8, unit)
                                    : cli::Quote(cell.text) + " is not one of " + cli::WordChoices(cli::kPressureUnitWords);
  return why.empty() ? why : cli::ColumnPlace(name_) + why;
}

/// What one slice of rows gives.
struct SliceOut {
  std::vector<TextColumn> texts;  // the 16 results (texts mode), "warning", "error"
  std::size_t nanRows = 0;
  std::optional<std::size_t> failedRow;
  std::string failure;
};

/// Converts `rows` records. `inputs` are the specs of the measure,
/// temperature, pressure and unit: ("fixed", "", number) or ("numbers",
/// column, float64 array) or ("cells", column, object array). Returns the
/// result columns named as the file conversion names them (Python str
/// objects, or float64 with `numbers`), "warning", "error" with `skipBad`,
/// and "nan_rows"; or, without `skipBad`, "failed_row" and "failure" for
/// the first record that cannot be read (then nothing else).
py::dict ConvertCells(std::size_t rows, int measure, int direction, const py::tuple& inputs, bool skipBad,
                      bool numbers) {
  if (inputs.size() != 4) throw py::value_error("four inputs expected");
  const Input value(inputs[0].cast<py::tuple>(), rows, false);
  const Input temperature(inputs[1].cast<py::tuple>(), rows, false);
  const Input pressure(inputs[2].cast<py::tuple>(), rows, false);
  const Input unit(inputs[3].cast<py::tuple>(), rows, true);

  const unsigned slices = ThreadsToUse(rows);
  std::vector<SliceOut> out(slices);
  const std::size_t textColumns = numbers ? 2 : cli::kResultCount + 2;
  const std::size_t warningColumn = textColumns - 2, errorColumn = textColumns - 1;
  std::vector<py::array_t<double>> resultNumbers;
  std::vector<double*> data;
  if (numbers) {
    for (std::size_t k = 0; k < cli::kResultCount; ++k) {
      resultNumbers.emplace_back(rows);
      data.push_back(resultNumbers.back().mutable_data());
    }
  }
  {
    py::gil_scoped_release unlocked;
    RunSlices(rows, slices, [&](unsigned s, std::size_t begin, std::size_t end) {
      // Filled here and moved into place at the end, so that no two
      // threads write near each other's data in the loop.
      SliceOut slice;
      slice.texts.resize(textColumns);
      const auto done = [&] { out[s] = std::move(slice); };
      for (std::size_t i = begin; i < end; ++i) {
        humidity::PressInput in;
        in.measure = measure;
        in.direction = static_cast<humidity::PressureDirection>(direction);
        std::string problem = value.Read(i, in.value);
        if (problem.empty()) problem = temperature.Read(i, in.temperature);
        if (problem.empty()) problem = pressure.Read(i, in.pressure);
        if (problem.empty()) problem = unit.ReadUnit(i, in.pressureUnit);
        if (!problem.empty()) {
          if (!skipBad) {
            slice.failedRow = i;
            slice.failure = std::move(problem);
            done();
            return;
          }
          if (numbers) {
            for (double* d : data) d[i] = NAN;
          } else {
            for (std::size_t k = 0; k < cli::kResultCount; ++k) slice.texts[k].Append({});
          }
          slice.texts[warningColumn].Append({});
          slice.texts[errorColumn].Append(problem);
          continue;
        }
        slice.nanRows += std::isnan(in.value) || std::isnan(in.temperature) || std::isnan(in.pressure);
        const humidity::PressResult press = cli::RunPress(in);
        if (numbers) {
          for (std::size_t k = 0; k < cli::kResultCount; ++k)
            data[k][i] = cli::GroupOf(press, k).rows[k % humidity::kResultRowCount].value;
        } else {
          cli::VisitResultTexts(press, [&](std::size_t k, double, std::string_view text) { slice.texts[k].Append(text); });
        }
        slice.texts[warningColumn].Append(cli::DescribeWarnings(cli::FindWarnings(in, press)));
        slice.texts[errorColumn].Append({});
      }
      done();
    });
  }

  py::dict result;
  for (const SliceOut& slice : out) {
    if (slice.failedRow) {
      result["failed_row"] = *slice.failedRow;
      result["failure"] = slice.failure;
      return result;
    }
  }
  auto column = [&](std::size_t k) {
    SlicedColumn c;
    for (SliceOut& slice : out) c.push_back(std::move(slice.texts[k]));
    return ObjectArray(c);
  };
  for (std::size_t k = 0; k < cli::kResultCount; ++k)
    result[py::str(cli::ResultColumn(k))] = numbers ? py::object(resultNumbers[k]) : py::object(column(k));
  result[py::str(cli::kWarningColumn)] = column(warningColumn);
  if (skipBad) result[py::str(cli::kErrorColumn)] = column(errorColumn);
  std::size_t nanRows = 0;
  for (const SliceOut& slice : out) nanRows += slice.nanRows;
  result["nan_rows"] = nanRows;
  return result;
}

/// The numbers a flat object array of numbers and texts spells (texts by
/// the command line's strict grammar, None as NaN). A cell that spells no
/// number raises ValueError: "<name>: '12abc' is not a number".
py::array_t<double> ReadNumbers(const std::string& name, const py::array& objects) {
  const std::size_t rows = static_cast<std::size_t>(objects.size());
  const Input cells(py::make_tuple("cells", "", objects), rows, false);
  py::array_t<double> out(rows);
  double* data = out.mutable_data();
  for (std::size_t i = 0; i < rows; ++i) {
    const std::string why = cells.Read(i, data[i]);
    if (!why.empty()) throw py::value_error(name + ": " + why);
  }
  return out;
}

/// "" or the file conversion's refusal of a header that already holds a
/// result column.
std::string CheckColumns(const std::vector<std::string>& names, bool skipBad) {
  return cli::FindResultColumn(names, skipBad);
}

}  // namespace

void RegisterFrame(py::module_& m) {
  m.def("convert_cells", &ConvertCells, py::arg("rows"), py::arg("measure"), py::arg("direction"), py::arg("inputs"),
        py::arg("skip_bad"), py::arg("numbers"));
  m.def("read_numbers", &ReadNumbers, py::arg("name"), py::arg("objects"));
  m.def("check_columns", &CheckColumns, py::arg("names"), py::arg("skip_bad"));
}

}  // namespace rorimet_python
