#include "values/gbk.h"

#include <iconv.h>

#include <cerrno>
#include <string>

namespace values {
namespace {

// Converts with iconv, replacing what the target cannot hold and skipping
// bytes the source does not decode.
std::string Convert(std::string_view in, const char* from, const char* to,
                    std::string_view replacement) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  std::string out;
  out.reserve(in.size() * 2);
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  char buffer[256];
  while (srcLeft > 0) {
    char* dst = buffer;
    std::size_t dstLeft = sizeof buffer;
    const std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer, sizeof buffer - dstLeft);
    if (rc == static_cast<std::size_t>(-1)) {
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: one unusable input character.
      out.append(replacement);
      std::size_t skip = 1;
      if (std::string_view(from) == "UTF-8") {
        // Step over a whole UTF-8 sequence so one character gives one "?".
        while (skip < srcLeft && (static_cast<unsigned char>(src[skip]) & 0xC0) == 0x80) ++skip;
      }
      src += skip;
      srcLeft -= skip;
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string Utf8ToGbk(std::string_view utf8) { return Convert(utf8, "UTF-8", "GBK", "?"); }
std::string GbkToUtf8(std::string_view gbk) { return Convert(gbk, "GBK", "UTF-8", "\xEF\xBF\xBD"); }

}  // namespace values
