// Addresses and message boxes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop.h"
#include "values/gbk.h"

namespace {

// Record takes the real opener's place: it stores each address it is given and reports success.
std::vector<std::string> g_opened;
bool Record(const std::string& utf8) {
  g_opened.push_back(utf8);
  return true;
}

struct AddressCase {
  const char* name;
  const char* utf8;
  bool opens;
};
// Only http, https (in any case) and mailto with something after it are accepted. Lookalike
// letters, a blank with more text, embedded controls and other schemes are refused.
const AddressCase kAddressCases[] = {
    {"web page", "https://rorimet.example.org/", true},
    {"plain http", "http://example.org/a?b=c", true},
    {"upper-case scheme", "HTTP://example.org/", true},
    {"mail", "mailto:info@example.org", true},
    {"local file", "file:///etc/passwd", false},
    {"script", "javascript:alert(1)", false},
    {"cyrillic er lookalike", "htt\xd1\x80://example.org/", false},  // httр
    {"full-width lookalike", "\xef\xbd\x88ttp://example.org/", false},  // ｈttp
    {"no host", "http:/etc/passwd", false},
    {"command after blank", "http://example.org/ & rm -rf ~", false},
    {"control character", "http://example.org/\n", true},  // trailing newline trimmed
    {"embedded control", "http://exa\x01mple.org/", false},
    {"empty", "", false},
    {"empty mail", "mailto:", false},
    {"other scheme", "ftp://example.org/", false},
};

TEST(OpenAddress, OnlyWebAndMailAddresses) {
  // The previous opener is kept and put back after the loop.
  const auto previous = platform::SetAddressOpenerForTesting(&Record);
  for (const auto& c : kAddressCases) {
    g_opened.clear();
    EXPECT_EQ(platform::OpenAddress(values::Utf8ToGbk(c.utf8)), c.opens) << c.name;
    // Exactly one opener call when the address is accepted and none when it is refused, so refusal
    // happens before the opener is reached.
    EXPECT_EQ(g_opened.size(), c.opens ? 1u : 0u) << c.name;
  }
  platform::SetAddressOpenerForTesting(previous);
}

TEST(MessageBox, NonInteractiveRunWritesToStandardError) {
  // A message box writes to standard error only in a non-interactive run, so the test requires
  // one.
  ASSERT_TRUE(platform::IsNonInteractive());
  ::testing::internal::CaptureStderr();
  // 错误 / 运行时出错!
  platform::ShowMessageBox("\xd4\xcb\xd0\xd0\xca\xb1\xb3\xf6\xb4\xed!", "\xb4\xed\xce\xf3",
                           platform::MessageIcon::Error);
  // The captured output is searched for the UTF-8 bytes of both GBK texts, so the box writes
  // UTF-8.
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("\xe9\x94\x99\xe8\xaf\xaf"), std::string::npos);                      // 错误
  EXPECT_NE(err.find("\xe8\xbf\x90\xe8\xa1\x8c\xe6\x97\xb6\xe5\x87\xba\xe9\x94\x99!"), std::string::npos);
}

}  // namespace
