#include "forms/units/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace forms {
namespace {

// libjpeg reports fatal errors through error_exit, which must not return:
// we jump back to DecodeJpeg, which cleans up and gives an empty image.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

void OnFatalError(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  std::longjmp(errors->jump, 1);
}

void OnMessage(j_common_ptr, int) {}  // warnings of damaged data stay quiet

std::uint32_t Pixel(unsigned r, unsigned g, unsigned b) { return 0xFF000000u | r << 16 | g << 8 | b; }

// The decoding proper; kept apart from DecodeJpeg so that no object with a
// destructor lives in the frame that setjmp saves.
bool Decode(jpeg_decompress_struct& info, std::vector<std::uint8_t>& row, platform::Image& image) {
  jpeg_read_header(&info, TRUE);
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_start_decompress(&info);
  const std::uint64_t pixels = std::uint64_t(info.output_width) * info.output_height;
  if (pixels == 0 || pixels > kMaxJpegPixels) return false;
  const int components = info.output_components;
  if ((cmyk && components != 4) || (!cmyk && components != 3)) return false;
  image.width = static_cast<int>(info.output_width);
  image.height = static_cast<int>(info.output_height);
  image.pixels.assign(pixels, 0xFF000000u);
  row.resize(std::size_t(info.output_width) * components);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {row.data()};
    const std::size_t y = info.output_scanline;
    if (jpeg_read_scanlines(&info, rows, 1) != 1) return false;
    std::uint32_t* out = image.pixels.data() + y * info.output_width;
    for (std::size_t x = 0; x < info.output_width; ++x) {
      const std::uint8_t* p = row.data() + x * components;
      if (cmyk) {
        // Adobe writes CMYK inverted: each stored value is 255 - ink.
        const unsigned k = p[3];
        out[x] = Pixel(p[0] * k / 255, p[1] * k / 255, p[2] * k / 255);
      } else {
        out[x] = Pixel(p[0], p[1], p[2]);
      }
    }
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

platform::Image DecodeJpeg(std::span<const std::uint8_t> bytes) {
  platform::Image image;
  if (bytes.size() < 4) return image;
  std::vector<std::uint8_t> row;
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnFatalError;
  errors.base.emit_message = OnMessage;
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return platform::Image{};
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  const bool ok = Decode(info, row, image);
  jpeg_destroy_decompress(&info);
  if (!ok) return platform::Image{};
  return image;
}

}  // namespace forms
