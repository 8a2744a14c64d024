/*
 * Joins the per-slice texts of a SlicedColumn, slices in order, into one NumPy array. StringArray
 * sizes a fixed-width '<U' array from the longest text, then fills each slice's rows from that
 * slice's first-row offset, slices in parallel without the lock. ObjectArray walks the slices with
 * the lock held, decodes each non-empty text into a str and shares one empty str.
 */
#include "python/text_column.h"

#include <algorithm>
#include <stdexcept>

#include "python/split_rows.h"

namespace py = pybind11;

namespace rorimet_python {

py::array StringArray(const SlicedColumn& column) {
  // Width starts at 1, so a column of only empty texts still gets a '<U1' dtype.
  std::size_t rows = 0, width = 1;
  for (const TextColumn& slice : column) {
    rows += slice.Rows();
    for (std::size_t r = 0; r < slice.Rows(); ++r) width = std::max(width, slice.Text(r).size());
  }
  py::array out(py::dtype("<U" + std::to_string(width)), py::array::ShapeContainer{static_cast<py::ssize_t>(rows)});
  auto* chars = static_cast<char32_t*>(out.mutable_data());
  std::vector<std::size_t> first(column.size() + 1, 0);  // the first row of each slice
  // For example, slices of 3 and 5 rows give first = {0, 3, 8}, so slice 1 starts writing at cell
  // 3 * width.
  for (std::size_t s = 0; s < column.size(); ++s) first[s + 1] = first[s] + column[s].Rows();
  if (!column.empty()) {
    py::gil_scoped_release unlocked;
    // Each slice fills its own rows, on a thread of its own when there are
    // several.
    RunSlices(column.size(), static_cast<unsigned>(column.size()), [&](unsigned, std::size_t begin, std::size_t end) {
      for (std::size_t s = begin; s < end; ++s) {
        char32_t* cell = chars + first[s] * width;
        // Zeros pad every text shorter than the width.
        std::fill(cell, cell + column[s].Rows() * width, U'\0');
        for (std::size_t r = 0; r < column[s].Rows(); ++r, cell += width) {
          const std::string_view text = column[s].Text(r);
          // Each byte becomes one code point, which is right only for ASCII texts.
          for (std::size_t i = 0; i < text.size(); ++i) cell[i] = static_cast<unsigned char>(text[i]);
        }
      }
    });
  }
  return out;
}

py::array ObjectArray(const SlicedColumn& column) {
  std::size_t rows = 0;
  for (const TextColumn& slice : column) rows += slice.Rows();
  py::array out(py::dtype("O"), py::array::ShapeContainer{static_cast<py::ssize_t>(rows)});
  auto** cells = static_cast<PyObject**>(out.mutable_data());
  // A fresh object array holds null pointers, which NumPy reads as None.
  PyObject* empty = PyUnicode_FromStringAndSize("", 0);
  if (!empty) throw py::error_already_set();
  py::object emptyOwner = py::reinterpret_steal<py::object>(empty);
  std::size_t row = 0;
  for (const TextColumn& slice : column) {
    for (std::size_t r = 0; r < slice.Rows(); ++r, ++row) {
      const std::string_view text = slice.Text(r);
      PyObject* s = empty;
      if (text.empty()) {
        // Each cell owns a reference, including every use of the shared empty str.
        Py_INCREF(empty);
      } else {
        // With "replace", bad UTF-8 becomes replacement characters instead of raising.
        s = PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "replace");
        if (!s) throw py::error_already_set();
      }
      cells[row] = s;
    }
  }
  return out;
}

}  // namespace rorimet_python
