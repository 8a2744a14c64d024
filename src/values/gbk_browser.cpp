// GBK texts in the WebAssembly build: the browser's own decoder instead of
// the C library's conversion tables, which would more than double the page.
// Only decoding is offered there (standard-error reports); nothing in the
// page encodes to GBK.

#include <emscripten/emscripten.h>

#include <cstdlib>

#include "values/gbk.h"

namespace {

// The UTF-8 of `length` GBK bytes at `gbk`, in a block from malloc that the
// caller frees; `*size` receives its length.
EM_JS(char*, DecodeGbkInBrowser, (const char* gbk, int length, int* size), {
  const text = new TextDecoder("gbk").decode(HEAPU8.subarray(gbk, gbk + length));
  const bytes = lengthBytesUTF8(text) + 1;
  const out = _malloc(bytes);
  stringToUTF8(text, out, bytes);
  HEAP32[size >> 2] = bytes - 1;
  return out;
});

}  // namespace

namespace values {

std::string GbkToUtf8(std::string_view gbk) {
  int size = 0;
  char* utf8 = DecodeGbkInBrowser(gbk.data(), static_cast<int>(gbk.size()), &size);
  std::string out(utf8, static_cast<std::size_t>(size));
  std::free(utf8);
  return out;
}

}  // namespace values
