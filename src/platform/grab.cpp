// Widget::Grab: the pixels of a widget as it draws itself.

#include <QImage>
#include <QPixmap>

#include "platform/qt_support.h"

namespace platform {

// Renders the widget's root toolkit widget and copies its pixels, converted to 32-bit ARGB, into
// the Image's flat row-major vector; with no root the Image stays empty.
Image Widget::Grab() const {
  Image image;
  QWidget* root = impl().root;
  if (root == nullptr) return image;
  const QImage grabbed = root->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  image.width = grabbed.width();
  image.height = grabbed.height();
  image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    // Pixel (x, y) lands at index y * width + x; for example (3, 2) in a 10-wide image lands at
    // 23.
    const auto* row = reinterpret_cast<const QRgb*>(grabbed.constScanLine(y));
    for (int x = 0; x < image.width; ++x)
      image.pixels[static_cast<std::size_t>(y) * image.width + x] = row[x];
  }
  return image;
}

}  // namespace platform
