// Outside text in messages: cut at kQuoteLimit characters, whatever bytes
// they are, and never inside a UTF-8 sequence.

#include "cli/quote.h"

#include <gtest/gtest.h>

#include <string>

namespace cli {
namespace {

std::string Times(const std::string& piece, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += piece;
  return out;
}

TEST(Quote, CutsAtTheLimitCountingCharactersNotBytes) {
  const struct {
    const char* name;
    std::string text;
    std::string quoted;
  } cases[] = {
      {"short text whole", "td", "'td'"},
      {"exactly the limit", Times("a", 80), "'" + Times("a", 80) + "'"},
      {"one over", Times("a", 81), "'" + Times("a", 80) + "…' (81 bytes)"},
      {"Chinese cut between characters", Times("露", 81), "'" + Times("露", 80) + "…' (243 bytes)"},
      // Bytes that are not UTF-8 count one each, stray continuation bytes too.
      {"stray continuation bytes", Times("\x80", 300), "'" + Times("\x80", 80) + "…' (300 bytes)"},
      {"GBK bytes, not UTF-8", Times("\xCE\xC2", 50), "'" + Times("\xCE\xC2", 40) + "…' (100 bytes)"},
      {"a sequence cut short by the end", "a\xE9\x9C", "'a\xE9\x9C'"},
  };
  for (const auto& c : cases) EXPECT_EQ(Quote(c.text), c.quoted) << c.name;
}

TEST(Quote, EscapedLineIsOneLineOfPrintableText) {
  EXPECT_EQ(EscapeLine("a\nb\r\x1b[31m\a\x7f\xC2\x85\xE2\x80\xAE\x80"), "a\\nb\\r\\x1b[31m\\x07\\x7f\\u0085\\u202e\\x80");
}

}  // namespace
}  // namespace cli
