// GBK texts in the WebAssembly build: the browser's own decoder instead of
// the C library's conversion tables, which would more than double the page.
// Encoding, which the command line's strict number reader needs to fold
// full-width characters, uses a table built once from that decoder.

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

// The GBK of the `length` UTF-8 bytes at `utf8`, in a block from malloc
// that the caller frees; a character GBK cannot hold becomes "?". The
// table from characters to GBK pairs is the browser's decoder run over
// every pair, built on the first text that needs it.
EM_JS(char*, EncodeGbkInBrowser, (const char* utf8, int length, int* size), {
  const text = UTF8ToString(utf8, length);
  const bytes = [];
  for (let i = 0; i < text.length; ++i) {
    let code = text.charCodeAt(i);
    if (code < 128) {
      bytes.push(code);
      continue;
    }
    if (!Module.gbkPairs) {
      // The euro sign is the one byte 0x80, as in the C library's GBK.
      const pairs = new Map([[8364, 128]]);
      const decoder = new TextDecoder("gbk");
      for (let first = 129; first <= 254; ++first) {
        for (let second = 64; second <= 254; ++second) {
          if (second === 127) continue;
          const c = decoder.decode(new Uint8Array([first, second]));
          if (c.length === 1 && c.charCodeAt(0) !== 65533 && !pairs.has(c.charCodeAt(0)))
            pairs.set(c.charCodeAt(0), first * 256 + second);
        }
      }
      Module.gbkPairs = pairs;
    }
    // A character outside the basic plane (two code units) is one "?".
    if (code >= 55296 && code <= 56319 && i + 1 < text.length) ++i;
    const pair = Module.gbkPairs.get(code);
    if (pair === undefined) bytes.push(63);
    else if (pair < 256) bytes.push(pair);
    else bytes.push(pair >> 8, pair & 255);
  }
  const out = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, out);
  HEAP32[size >> 2] = bytes.length;
  return out;
});

}  // namespace

namespace values {

std::string Utf8ToGbk(std::string_view utf8) {
  int size = 0;
  char* gbk = EncodeGbkInBrowser(utf8.data(), static_cast<int>(utf8.size()), &size);
  std::string out(gbk, static_cast<std::size_t>(size));
  std::free(gbk);
  return out;
}


std::string GbkToUtf8(std::string_view gbk) {
  int size = 0;
  char* utf8 = DecodeGbkInBrowser(gbk.data(), static_cast<int>(gbk.size()), &size);
  std::string out(utf8, static_cast<std::size_t>(size));
  std::free(utf8);
  return out;
}

}  // namespace values
