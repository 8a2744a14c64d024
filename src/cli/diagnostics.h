#pragma once
// The one form of every line rorimet-convert writes to standard error.

#include <cstdio>
#include <string>
#include <string_view>

#include "cli/quote.h"

namespace cli {

inline constexpr std::string_view kProgramName = "rorimet-convert";

/// Exit codes: 0 done (warnings and rows skipped by --skip-bad included),
/// 2 refused or failed, with one line on standard error saying why.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 2;

/// Writes "rorimet-convert: <line>\n" (UTF-8) to `to`, the line escaped
/// (EscapeLine) so that it stays one line whatever it quotes.
inline void Report(std::FILE* to, std::string_view line) {
  std::string text(kProgramName);
  text += ": ";
  text += EscapeLine(line);
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), to);
  std::fflush(to);
}

}  // namespace cli
