#pragma once
// Result texts made without the interpreter's lock, one column of one slice
// at a time, and turned into NumPy arrays afterwards.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <pybind11/numpy.h>

namespace rorimet_python {

/// The texts of consecutive rows, back to back.
class TextColumn {
 public:
  void Append(std::string_view text) {
    bytes_.append(text);
    ends_.push_back(bytes_.size());
  }
  std::size_t Rows() const { return ends_.size(); }
  std::string_view Text(std::size_t row) const {
    const std::size_t begin = row == 0 ? 0 : ends_[row - 1];
    return std::string_view(bytes_).substr(begin, ends_[row] - begin);
  }
  void Reserve(std::size_t rows, std::size_t bytes) {
    ends_.reserve(rows);
    bytes_.reserve(bytes);
  }

 private:
  std::string bytes_;
  std::vector<std::size_t> ends_;
};

/// One column made in slices: slices[s] holds the rows of slice s in order.
using SlicedColumn = std::vector<TextColumn>;

/// A NumPy array of str ('<U' as wide as the longest text) holding the rows
/// of `column` in order. The texts are ASCII. Takes the lock only to
/// allocate.
pybind11::array StringArray(const SlicedColumn& column);

/// A NumPy object array of Python str (decoded from UTF-8) holding the rows
/// of `column` in order, equal texts sharing one object where cheap. Needs
/// the interpreter's lock.
pybind11::array ObjectArray(const SlicedColumn& column);

}  // namespace rorimet_python
