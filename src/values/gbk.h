#pragma once
// GBK (code page 936) <-> UTF-8 for plain C++ code that needs it outside the
// windowing layer: standard-error reports, the form compiler, tests.

#include <string>
#include <string_view>

namespace values {

/// UTF-8 to GBK; a character GBK cannot hold becomes "?".
std::string Utf8ToGbk(std::string_view utf8);
/// GBK to UTF-8; an invalid byte sequence becomes U+FFFD.
std::string GbkToUtf8(std::string_view gbk);

}  // namespace values
