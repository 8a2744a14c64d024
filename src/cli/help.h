#pragma once
// The text of --help and of --version.

#include <string>

namespace cli {

/// The usage text (English, with the Chinese names of the measures and
/// units), ending in a newline.
std::string HelpText();

/// The usage text of `state` (English, with the Chinese captions of the
/// quantities), ending in a newline.
std::string StateHelpText();

/// "rorimet-convert <version>\n".
std::string VersionText(const char* version);

}  // namespace cli
