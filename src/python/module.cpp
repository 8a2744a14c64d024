// The extension module rorimet._core: the loops of the Python package
// rorimet over the pure core, with the interpreter's lock released.

#include "python/bindings.h"
#include "python/split_rows.h"

namespace py = pybind11;

PYBIND11_MODULE(_core, m) {
  m.doc() = "The loops of rorimet over arrays; use the package rorimet, not this module.";
  rorimet_python::RegisterPress(m);
  rorimet_python::RegisterFrame(m);
  rorimet_python::RegisterState(m);
  m.def(
      "set_threads", [](unsigned n) { rorimet_python::gThreads = n; }, py::arg("n"));
  m.def("threads", [] { return rorimet_python::ThreadsToUse(SIZE_MAX); });
  m.attr("SPLIT_ROWS") = rorimet_python::kSplitRows;
}
