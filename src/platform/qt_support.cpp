#include "platform/qt_support.h"

#include <QApplication>
#include <QPalette>
#include <QStringList>
#include <QVariant>

#include <cstdlib>

#include "platform/gbk_text.h"

namespace platform {
namespace {

// The property on toolkit objects that holds the owning Widget's address.
constexpr char kOwnerProperty[] = "rorimetWidget";

Widget* TaggedOwner(const QObject* object) {
  const QVariant v = object->property(kOwnerProperty);
  if (!v.isValid()) return nullptr;
  return reinterpret_cast<Widget*>(v.value<quintptr>());
}

// "宋体" in GBK.
constexpr char kSongFace[] = "\xcb\xce\xcc\xe5";

// The installed Song-style faces that stand for "宋体", best first.
QStringList SongFaces() { return {QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC")}; }

}  // namespace

void WidgetImpl::Tag(QObject* object) {
  if (!object) return;
  object->setProperty(kOwnerProperty, QVariant::fromValue(reinterpret_cast<quintptr>(self)));
  parts_.emplace_back(object);
}

void WidgetImpl::Detach() {
  for (const QPointer<QObject>& part : parts_) {
    if (!part) continue;
    if (TaggedOwner(part) == self) part->setProperty(kOwnerProperty, QVariant());
    // Our connections all run to a part of this widget. The toolkit's own
    // stay: the accessibility cache must still hear of the object's end, or
    // a later object at the same address would get this one's interface.
    for (const QPointer<QObject>& receiver : parts_)
      if (receiver) QObject::disconnect(part, nullptr, receiver, nullptr);
  }
  parts_.clear();
}

namespace detail {

Widget* OwnerOf(QObject* object) {
  while (object) {
    if (Widget* owner = TaggedOwner(object)) return owner;
    if (object->isWidgetType()) {
      auto* w = static_cast<QWidget*>(object);
      // A top-level window ends the search, except a popup (a combo box's
      // list), which belongs to the control that opened it.
      if (w->isWindow() && w->windowType() != Qt::Popup) return nullptr;
    }
    object = object->parent();
  }
  return nullptr;
}

QWidget* ChildParentOf(Widget* parent) {
  if (!parent) return nullptr;
  Widget* area = parent->ChildArea();
  return area ? area->impl().root.data() : nullptr;
}

QFont DefaultGuiFont() {
  QFont font;
  font.setFamilies(SongFaces());
  font.setPixelSize(12);
  return font;
}

QFont ToQFont(const FontSpec* spec) {
  if (!spec) return DefaultGuiFont();
  QFont font = DefaultGuiFont();
  const QString face = FromGbk(spec->face);
  // Another face keeps the Song faces behind it for the characters it lacks,
  // so no second CJK face is loaded.
  if (!face.isEmpty() && spec->face != kSongFace && face.compare(QStringLiteral("SimSun"), Qt::CaseInsensitive) != 0)
    font.setFamilies(QStringList{face} + SongFaces());
  if (spec->height != 0) font.setPixelSize(std::abs(spec->height));
  // Weights share the 1..1000 scale (400 normal, 700 bold); 0 is "any".
  int weight = spec->weight <= 0 ? 400 : spec->weight;
  if (weight > 1000) weight = 1000;
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setItalic(spec->italic);
  font.setUnderline(spec->underline);
  font.setStrikeOut(spec->strikeOut);
  return font;
}

QColor ToQColor(Colour colour) {
  if (colour == kDefaultColour) return QApplication::palette().color(QPalette::Button);
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

}  // namespace detail
}  // namespace platform
