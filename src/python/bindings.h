#pragma once
// The parts of the extension module rorimet._core, each registered by its
// own file. The Python package around it (rorimet/) reads the arguments,
// broadcasts and names the errors; these functions take flat arrays.

#include <cstddef>
#include <cstdint>
#include <string>

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

namespace rorimet_python {

/// The arrays the bindings take: C order, converted from any number type.
using Doubles = pybind11::array_t<double, pybind11::array::c_style | pybind11::array::forcecast>;
using Ints = pybind11::array_t<std::int32_t, pybind11::array::c_style | pybind11::array::forcecast>;

/// A flat input array of n rows, or of 1 row that every row reads.
template <class T>
class Column {
 public:
  Column(const pybind11::array_t<T, pybind11::array::c_style>& array, std::size_t rows, const char* name)
      : data_(array.data()), single_(array.size() == 1) {
    if (!single_ && static_cast<std::size_t>(array.size()) != rows)
      throw pybind11::value_error(std::string(name) + ": " + std::to_string(array.size()) + " rows where " +
                                  std::to_string(rows) + " were expected");
  }
  T operator[](std::size_t row) const { return data_[single_ ? 0 : row]; }

 private:
  const T* data_;
  bool single_;
};

void RegisterPress(pybind11::module_& m);
void RegisterFrame(pybind11::module_& m);
void RegisterState(pybind11::module_& m);

}  // namespace rorimet_python
