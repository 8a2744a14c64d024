#pragma once
// JPEG (JFIF) files decoded with libjpeg into pixels the windowing layer
// shows. Plain C++: no toolkit here.

#include <cstdint>
#include <span>

#include "platform/types.h"

namespace forms {

/// Pictures larger than this many pixels are refused (a damaged header must
/// not make us allocate gigabytes).
inline constexpr std::uint64_t kMaxJpegPixels = 64ull * 1024 * 1024;

/// The picture of a JPEG file as opaque 0xFFRRGGBB pixels. Gives an empty
/// image for bytes that are not a JPEG libjpeg can read; a damaged or cut
/// file never crashes (the rows libjpeg could not decode stay as it left
/// them, or the whole picture is refused).
platform::Image DecodeJpeg(std::span<const std::uint8_t> bytes);

}  // namespace forms
