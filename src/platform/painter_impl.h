#pragma once
// The toolkit side of a Painter. Included only by platform/*.cpp.

#include <QPainter>
#include <QRect>

namespace platform {

class PainterImpl {
 public:
  PainterImpl(QPainter& painter, const QRect& client) : painter(painter), client(client) {}
  QPainter& painter;
  QRect client;
};

}  // namespace platform
