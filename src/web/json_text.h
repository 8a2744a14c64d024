#pragma once
// The small JSON texts the page's module hands to JavaScript.

#include <string>
#include <string_view>

namespace web {

/// Appends `text` (UTF-8) as a JSON string, escaping quotes, backslashes and
/// control characters.
void AppendString(std::string& out, std::string_view text);

/// Appends "key": with the key as a JSON string.
void AppendKey(std::string& out, std::string_view key);

}  // namespace web
