#include "platform/painter.h"

#include <QImage>
#include <QLinearGradient>
#include <QPalette>
#include <QApplication>
#include <qdrawutil.h>

#include "platform/gbk_text.h"
#include "platform/painter_impl.h"
#include "platform/qt_support.h"

namespace platform {
namespace {

QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

}  // namespace

Rect Painter::ClientRect() const {
  const QRect& c = impl_.client;
  return {c.x(), c.y(), c.width(), c.height()};
}

void Painter::FillRect(const Rect& r, Colour colour) {
  impl_.painter.fillRect(ToQRect(r), detail::ToQColor(colour));
}

void Painter::FillGradient(const Rect& r, Colour from, Colour to, bool horizontal) {
  const QRect q = ToQRect(r);
  QLinearGradient gradient(q.topLeft(), horizontal ? q.topRight() : q.bottomLeft());
  gradient.setColorAt(0, detail::ToQColor(from));
  gradient.setColorAt(1, detail::ToQColor(to));
  impl_.painter.fillRect(q, gradient);
}

void Painter::DrawEdge(const Rect& r, int borderStyle) {
  const QRect q = ToQRect(r);
  const QPalette& palette = QApplication::palette();
  QPainter& p = impl_.painter;
  switch (borderStyle) {
    case 1: qDrawShadePanel(&p, q, palette, true, 2); break;
    case 2: qDrawShadePanel(&p, q, palette, false, 2); break;
    case 3: qDrawShadePanel(&p, q, palette, true, 1); break;
    case 4:
      qDrawShadePanel(&p, q, palette, false, 2);
      qDrawShadePanel(&p, q.adjusted(2, 2, -2, -2), palette, true, 2);
      break;
    case 5: qDrawPlainRect(&p, q, palette.color(QPalette::WindowText), 1); break;
    default: break;
  }
}

void Painter::DrawText(const Rect& r, const std::string& gbk, const FontSpec* font, Colour colour,
                       int flags) {
  QPainter& p = impl_.painter;
  p.save();
  QFont qfont = detail::ToQFont(font);
  if (flags & kUnderline) qfont.setUnderline(true);
  p.setFont(qfont);
  p.setPen(colour == kDefaultColour ? QApplication::palette().color(QPalette::WindowText)
                                    : detail::ToQColor(colour));
  int align = (flags & kCentre) ? Qt::AlignHCenter : (flags & kRight) ? Qt::AlignRight : Qt::AlignLeft;
  align |= (flags & kVCentre) ? Qt::AlignVCenter : (flags & kBottom) ? Qt::AlignBottom : Qt::AlignTop;
  if (flags & kWordWrap) align |= Qt::TextWordWrap;
  if (flags & kSingleLine) align |= Qt::TextSingleLine;
  QString text = detail::FromGbk(gbk);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QRect box = ToQRect(r);
  p.setClipRect(box, Qt::IntersectClip);
  if (font && font->escapement % 3600 != 0) {
    // Escapement turns the text about the box's top-left corner,
    // counter-clockwise in tenths of a degree.
    p.translate(box.topLeft());
    p.rotate(-font->escapement / 10.0);
    box.moveTo(0, 0);
  }
  p.drawText(box, align, text);
  p.restore();
}

void Painter::DrawImage(const Rect& r, const Image& image, bool stretch) {
  if (image.empty() ||
      image.pixels.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
    return;
  }
  const QImage q(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                 image.width * 4, QImage::Format_ARGB32);
  QPainter& p = impl_.painter;
  if (stretch) {
    p.drawImage(ToQRect(r), q);
  } else {
    p.save();
    p.setClipRect(ToQRect(r), Qt::IntersectClip);
    p.drawImage(QPoint(r.left, r.top), q);
    p.restore();
  }
}

}  // namespace platform
