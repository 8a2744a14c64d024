// Any bytes as a text for ToNumber: no crash, no sanitizer report, and the
// folding never disagrees with the parse of the folded text.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "values/arg_value.h"
#include "values/to_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);  // zero-terminated copy
  const double direct = values::ToNumber(values::ArgValue::FromText(text.c_str()));
  const std::string folded = values::NormalizeFullWidth(text.c_str(), false);
  const double viaFolded = values::TextToNumber(folded.c_str());
  const bool same = (std::isnan(direct) && std::isnan(viaFolded)) || direct == viaFolded;
  if (!same) std::abort();
  return 0;
}
