#include "cli/json.h"

#include <cmath>

#include "values/float_decimal.h"

namespace cli {

void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      out += "\\u00";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else {
      out += c;
    }
  }
  out += '"';
}

void AppendJsonNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  // The standard <charconv> text, written by the program's own digits so
  // that the web page's module, whose library has no floating-point
  // <charconv>, prints the same.
  char buffer[values::kShortestTextSize];
  out.append(buffer, values::ShortestText(value, buffer));
}

}  // namespace cli
