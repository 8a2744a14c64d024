#pragma once
// The one form of every line rorimet-convert writes to standard error.

#include <cstdio>
#include <string>
#include <string_view>

namespace cli {

inline constexpr std::string_view kProgramName = "rorimet-convert";

/// Exit codes: 0 done (warnings and rows skipped by --skip-bad included),
/// 2 refused or failed, with one line on standard error saying why.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 2;

/// Writes "rorimet-convert: <line>\n" (UTF-8) to `to`.
inline void Report(std::FILE* to, std::string_view line) {
  std::string text(kProgramName);
  text += ": ";
  text += line;
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), to);
  std::fflush(to);
}

}  // namespace cli
