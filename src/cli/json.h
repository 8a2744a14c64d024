#pragma once
// The two JSON values the outputs need: a string and a number.

#include <string>
#include <string_view>

namespace cli {

/// Appends `text` (UTF-8) as a JSON string: quotes, backslashes and control
/// characters escaped.
void AppendJsonString(std::string& out, std::string_view text);

/// Appends the shortest text that reads back as `value`; null for an
/// infinity or a NaN, which JSON cannot write.
void AppendJsonNumber(std::string& out, double value);

}  // namespace cli
