/*
 * Implements Painter on the QPainter that PainterImpl holds: fills, gradients, shaded edges, GBK
 * text and 32-bit images, all drawn in the control's coordinates. Text and unstretched images save
 * and restore the painter state, so their font, pen, clip and rotation do not carry into later
 * calls. Wrapped or multi-line text goes through DrawLines; single lines are drawn by the toolkit
 * directly.
 */
#include "platform/painter.h"

#include <QImage>
#include <QLinearGradient>
#include <QPalette>
#include <QTextLayout>
#include <QApplication>
#include <qdrawutil.h>

#include "platform/gbk_text.h"
#include "platform/painter_impl.h"
#include "platform/qt_support.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

// Rect holds left, top, width and height, which is the order QRect's constructor takes.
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
  // A horizontal gradient runs from the left edge to the right; otherwise it runs from top to
  // bottom.
  QLinearGradient gradient(q.topLeft(), horizontal ? q.topRight() : q.bottomLeft());
  gradient.setColorAt(0, detail::ToQColor(from));
  gradient.setColorAt(1, detail::ToQColor(to));
  impl_.painter.fillRect(q, gradient);
}

void Painter::DrawEdge(const Rect& r, EdgeStyle edge) {
  const QRect q = ToQRect(r);
  const QPalette& palette = QApplication::palette();
  QPainter& p = impl_.painter;
  switch (edge) {
    case EdgeStyle::Sunken: qDrawShadePanel(&p, q, palette, true, 2); break;
    case EdgeStyle::RaisedFrame: qDrawShadePanel(&p, q, palette, false, 2); break;
    case EdgeStyle::Thin: qDrawShadePanel(&p, q, palette, true, 1); break;
    // The last argument is the line width in pixels, so this style takes 4 pixels on each side: a
    // raised 2-pixel panel with a sunken one 2 pixels inside it.
    case EdgeStyle::SunkenInRaised:
      qDrawShadePanel(&p, q, palette, false, 2);
      qDrawShadePanel(&p, q.adjusted(2, 2, -2, -2), palette, true, 2);
      break;
    case EdgeStyle::SingleLine: qDrawPlainRect(&p, q, palette.color(QPalette::WindowText), 1); break;
    default: break;
  }
}

namespace {

// Lines are stepped by the font's pixel height + 2, as the stored layouts
// were drawn; CJK faces with tall ascent and descent would otherwise push
// the last lines of a small multi-line label out of its box.
void DrawLines(QPainter& p, const QRect& box, int align, const QString& text, bool wrap) {
  const QFontMetrics metrics(p.font());
  // A point-sized font reports a pixel size of -1, so the pixel height is estimated as the metrics
  // height minus 2.
  const int pixel = p.font().pixelSize() > 0 ? p.font().pixelSize() : metrics.height() - 2;
  // For example, a 12 px font with a metrics height of 17 steps lines by 14; the step never
  // exceeds the toolkit's own line height.
  const int lineHeight = std::min(metrics.height(), pixel + 2);
  std::vector<QString> lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    // An empty paragraph still takes a line, so blank lines between paragraphs keep their space.
    if (!wrap || paragraph.isEmpty()) {
      lines.push_back(paragraph);
      continue;
    }
    QTextLayout layout(paragraph, p.font());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      // Only each line's text range is kept from the layout; its positions are not used.
      line.setLineWidth(box.width());
      lines.push_back(paragraph.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
  }
  const int total = lineHeight * static_cast<int>(lines.size());
  int y = box.top();
  // Alignment applies to the whole block, and an overflowing block may start above the box; for
  // example, 5 lines of 14 in a 50-pixel box under VCentre start at (50 - 70) / 2 = -10.
  if (align & Qt::AlignVCenter) y += (box.height() - total) / 2;
  else if (align & Qt::AlignBottom) y += box.height() - total;
  const int horizontal = align & Qt::AlignHorizontal_Mask;
  for (const QString& line : lines) {
    // Each line gets its own strip with only the horizontal alignment; the wrap flags are dropped
    // because the line is already broken.
    p.drawText(QRect(box.left(), y, box.width(), lineHeight), horizontal | Qt::AlignVCenter, line);
    y += lineHeight;
  }
}

}  // namespace

void Painter::DrawText(const Rect& r, const std::string& gbk, const FontSpec* font, Colour colour,
                       int flags) {
  QPainter& p = impl_.painter;
  p.save();
  QFont qfont = detail::ToQFont(font);
  if (flags & kUnderline) qfont.setUnderline(true);
  p.setFont(qfont);
  // Here kDefaultColour means the window-text colour, not the button face that FillRect uses.
  p.setPen(colour == kDefaultColour ? QApplication::palette().color(QPalette::WindowText)
                                    : detail::ToQColor(colour));
  // kLeft and kTop are 0 and act as the fallbacks; kCentre wins over kRight, and kVCentre over
  // kBottom.
  int align = (flags & kCentre) ? Qt::AlignHCenter : (flags & kRight) ? Qt::AlignRight : Qt::AlignLeft;
  align |= (flags & kVCentre) ? Qt::AlignVCenter : (flags & kBottom) ? Qt::AlignBottom : Qt::AlignTop;
  if (flags & kWordWrap) align |= Qt::TextWordWrap;
  if (flags & kSingleLine) align |= Qt::TextSingleLine;
  QString text = detail::FromGbk(gbk);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QRect box = ToQRect(r);
  // The clip is intersected with any clip already set, and restore() puts the old one back.
  p.setClipRect(box, Qt::IntersectClip);
  // Any multiple of 3600, including 0, is a whole number of turns and draws unrotated.
  if (font && font->escapement % 3600 != 0) {
    // Escapement turns the text about the box's top-left corner,
    // counter-clockwise in tenths of a degree.
    p.translate(box.topLeft());
    p.rotate(-font->escapement / 10.0);
    // The box moves to the origin because the translation already puts its corner there.
    box.moveTo(0, 0);
  }
  if ((flags & kWordWrap) || text.contains(QLatin1Char('\n')))
    DrawLines(p, box, align, text, (flags & kWordWrap) != 0);
  else
    p.drawText(box, align, text);
  p.restore();
}

void Painter::DrawImage(const Rect& r, const Image& image, bool stretch) {
  // An image with fewer pixels than width * height is skipped, so the QImage never reads past the
  // vector.
  if (image.empty() ||
      image.pixels.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
    return;
  }
  // The QImage wraps the pixel vector without copying it, at 4 bytes per pixel per row.
  const QImage q(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                 image.width * 4, QImage::Format_ARGB32);
  QPainter& p = impl_.painter;
  if (stretch) {
    p.drawImage(ToQRect(r), q);
  } else {
    p.save();
    p.setClipRect(ToQRect(r), Qt::IntersectClip);
    // An unstretched image is drawn at its own size from r's top-left corner and cut off at r.
    p.drawImage(QPoint(r.left, r.top), q);
    p.restore();
  }
}

}  // namespace platform
