#pragma once
// The keys of the small JSON texts the page's module hands to JavaScript;
// their strings are the command line's (cli/json.h).

#include <string>
#include <string_view>

namespace web {

/// Appends "key": with the key as a JSON string.
void AppendKey(std::string& out, std::string_view key);

}  // namespace web
