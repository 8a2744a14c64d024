// Button, radio button, combo box, group box and the custom-painted surface.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <qdrawutil.h>

#include "platform/controls.h"
#include "platform/gbk_text.h"
#include "platform/painter.h"
#include "platform/painter_impl.h"
#include "platform/qt_support.h"

namespace platform {
namespace {

// Reads the toolkit widget held as the root of the wrapper's implementation and casts it to T
// unchecked, so T must match the class that Make created for this control.
template <class T>
T* Root(const Widget& w) {
  return static_cast<T*>(w.impl().root.data());
}

// Builds the implementation around a new T, placed under the toolkit parent that
// detail::ChildParentOf gives for the wrapper parent. The implementation is created with the given
// accessibility kind.
template <class T>
std::unique_ptr<WidgetImpl> Make(Widget* parent, AccessibleKind kind = AccessibleKind::Toolkit) {
  return std::make_unique<WidgetImpl>(new T(detail::ChildParentOf(parent)), kind);
}

// Text falls back to the application's window-text colour when it is kDefaultColour. The widget
// fills its own background only for a non-default background; otherwise the parent shows through.
void ApplyColours(QWidget* w, Colour text, Colour background) {
  QPalette palette = w->palette();
  const QPalette base = QApplication::palette();
  palette.setColor(QPalette::WindowText,
                   text == kDefaultColour ? base.color(QPalette::WindowText) : detail::ToQColor(text));
  palette.setColor(QPalette::Window, detail::ToQColor(background));
  palette.setColor(QPalette::Button, detail::ToQColor(background));
  w->setAutoFillBackground(background != kDefaultColour);
  w->setPalette(palette);
}

// The surface of a custom-painted control.
class Surface : public QWidget {
 public:
  // Mouse tracking makes move events arrive with no button held, so onMouseMove can follow the
  // pointer for hover effects.
  explicit Surface(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }
  PaintedControl* control = nullptr;

 protected:
  // Paints nothing without a handler. The painter wraps a QPainter on this widget and its full
  // rect, and lives only for this call.
  void paintEvent(QPaintEvent*) override {
    if (!control || !control->onPaint) return;
    QPainter qp(this);
    PainterImpl impl(qp, rect());
    Painter painter(impl);
    detail::Call(control->onPaint, painter);
  }
  // Only the left button is reported, in the surface's own client coordinates.
  void mousePressEvent(QMouseEvent* e) override {
    if (control && e->button() == Qt::LeftButton && control->onLeftDown) {
      const QPoint p = e->position().toPoint();
      detail::Call(control->onLeftDown, p.x(), p.y());
    }
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (control && control->onMouseMove) {
      const QPoint p = e->position().toPoint();
      detail::Call(control->onMouseMove, p.x(), p.y());
    }
  }
  // The null check matters because PaintedControl's destructor clears control before the surface
  // itself goes away.
  void leaveEvent(QEvent*) override {
    if (control) detail::Call(control->onMouseLeave);
  }
};

// A push button that Enter or Return presses as Space does, wherever it
// stands: the stored windows have no default button, so the key belongs to
// the button that has the focus.
class PushButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  // The keypad flag is masked out so that keypad Enter counts as unmodified; Ctrl+Return and
  // similar still go to the base class. An auto-repeated Enter is swallowed rather than clicking
  // again.
  void keyPressEvent(QKeyEvent* e) override {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      e->accept();
      if (!e->isAutoRepeat()) click();
      return;
    }
    QPushButton::keyPressEvent(e);
  }
};

// A group box drawn as the stored windows show one: an etched frame whose
// top line runs through the middle of the caption, and no fill of its own,
// so the controls inside stand on the same button face as those outside.
class GroupFrame : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  // The frame starts half a font height down, so its top line crosses the caption's middle. For a
  // font 14 pixels high the line lies at y = 7. The caption box starts at x = 6 and is the text's
  // width plus 2 on each side. The frame is drawn clipped around that box, then clipping is lifted
  // to draw the caption centred in the gap.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QFontMetrics metrics(font());
    const QString caption = title();
    const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
    QRect text;
    if (!caption.isEmpty()) {
      text = QRect(kCaptionLeft, 0, metrics.horizontalAdvance(caption) + 2 * kCaptionGap, metrics.height());
      p.setClipRegion(QRegion(rect()).subtracted(QRegion(text)));
    }
    qDrawShadeRect(&p, frame, palette(), true, 1, 0);
    if (caption.isEmpty()) return;
    p.setClipping(false);
    style()->drawItemText(&p, text, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, palette(),
                          isEnabled(), caption, QPalette::WindowText);
  }

 private:
  static constexpr int kCaptionLeft = 6;  // where the gap in the top line starts
  static constexpr int kCaptionGap = 2;   // blank on either side of the caption
};

}  // namespace

// ---- ButtonControl ----

ButtonControl::ButtonControl(Widget* parent) : Widget(Make<PushButton>(parent)) {
  auto* b = Root<QPushButton>(*this);
  // With auto-default off, the button never becomes the dialog's default button; Enter is handled
  // by PushButton instead.
  b->setAutoDefault(false);
  // The button is the connection's context, so the lambda is dropped along with the button.
  QObject::connect(b, &QPushButton::clicked, b, [this] {
    detail::Call(onClicked);
  });
}

ButtonControl::~ButtonControl() = default;

void ButtonControl::SetCaption(const std::string& gbk) {
  if (auto* b = Root<QPushButton>(*this)) b->setText(detail::FromGbk(gbk));
}

// ---- RadioControl ----

RadioControl::RadioControl(Widget* parent) : Widget(Make<QRadioButton>(parent)) {
  auto* r = Root<QRadioButton>(*this);
  // Radio buttons of one parent exclude each other.
  r->setAutoExclusive(true);
  QObject::connect(r, &QRadioButton::clicked, r, [this] {
    detail::Call(onClicked);
  });
}

RadioControl::~RadioControl() = default;

void RadioControl::SetCaption(const std::string& gbk) {
  if (auto* r = Root<QRadioButton>(*this)) r->setText(detail::FromGbk(gbk));
}

// Signals are blocked so that a programmatic change reports nothing. Exclusivity stays on while
// checking, which clears the sibling buttons. It is off only while unchecking, and restored
// afterwards.
void RadioControl::SetChecked(bool checked) {
  auto* r = Root<QRadioButton>(*this);
  if (!r) return;
  const QSignalBlocker block(r);
  // An exclusive group refuses to uncheck its checked member.
  r->setAutoExclusive(checked);
  r->setChecked(checked);
  r->setAutoExclusive(true);
}

bool RadioControl::IsChecked() const {
  auto* r = Root<QRadioButton>(*this);
  return r && r->isChecked();
}

void RadioControl::SetTextLeft(bool left) {
  // Right-to-left layout puts the indicator on the right and the caption on its left.
  if (auto* r = Root<QRadioButton>(*this)) r->setLayoutDirection(left ? Qt::RightToLeft : Qt::LeftToRight);
}

void RadioControl::SetColours(Colour text, Colour background) {
  if (auto* r = Root<QRadioButton>(*this)) ApplyColours(r, text, background);
}

// ---- ComboControl ----

ComboControl::ComboControl(Widget* parent, ComboStyle style) : Widget(Make<QComboBox>(parent)) {
  // No-insert keeps text typed in the field and confirmed with Enter out of the item list.
  auto* c = Root<QComboBox>(*this);
  c->setEditable(style != ComboStyle::DropDownList);
  c->setInsertPolicy(QComboBox::NoInsert);
  if (QLineEdit* edit = c->lineEdit()) {
    impl().Tag(edit);
    // textEdited fires only for typing, not for setEditText, so program writes raise no
    // onEditChanged.
    QObject::connect(edit, &QLineEdit::textEdited, c, [this] {
      detail::Call(onEditChanged);
    });
  }
  impl().Tag(c->view());
  // activated is emitted only for a choice the user makes, so SetCurrentIndex cannot trigger
  // onItemChosen.
  QObject::connect(c, &QComboBox::activated, c, [this, c] {
    detail::NoteNeighbourChange(c);
    detail::Call(onItemChosen);
  });
}

ComboControl::~ComboControl() = default;

void ComboControl::SetItems(const std::vector<std::string>& gbkItems) {
  auto* c = Root<QComboBox>(*this);
  if (!c) return;
  // After the refill no item is current, and with signals blocked nothing is reported.
  const QSignalBlocker block(c);
  c->clear();
  for (const std::string& item : gbkItems) c->addItem(detail::FromGbk(item));
  c->setCurrentIndex(-1);
}

std::vector<std::string> ComboControl::Items() const {
  std::vector<std::string> out;
  if (auto* c = Root<QComboBox>(*this)) {
    for (int i = 0; i < c->count(); ++i) out.push_back(detail::ToGbk(c->itemText(i)));
  }
  return out;
}

int ComboControl::CurrentIndex() const {
  auto* c = Root<QComboBox>(*this);
  return c ? c->currentIndex() : -1;
}

void ComboControl::SetCurrentIndex(int index) {
  auto* c = Root<QComboBox>(*this);
  if (!c) return;
  const QSignalBlocker block(c);
  // An index outside the list clears the selection: with three items, 5 or -2 both become -1.
  // NoteNeighbourChange is a direct call, so the signal blocker does not stop it.
  c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
  detail::NoteNeighbourChange(c);
}

std::string ComboControl::EditText() const {
  auto* c = Root<QComboBox>(*this);
  return c ? detail::ToGbk(c->currentText()) : std::string();
}

void ComboControl::SetEditText(const std::string& gbk) {
  auto* c = Root<QComboBox>(*this);
  // Does nothing for a DropDownList, which has no line edit. Both the combo and its line edit are
  // blocked, so neither raises a report.
  if (!c || !c->isEditable()) return;
  const QSignalBlocker block(c);
  const QSignalBlocker blockEdit(c->lineEdit());
  c->setEditText(detail::FromGbk(gbk));
}

void ComboControl::SetColours(Colour text, Colour background) {
  auto* c = Root<QComboBox>(*this);
  if (!c) return;
  QPalette palette = c->palette();
  const QPalette base = QApplication::palette();
  // Defaults come from the application's Text and Base roles. The text colour also goes to
  // ButtonText, so the closed box and the list agree.
  const QColor fg = text == kDefaultColour ? base.color(QPalette::Text) : detail::ToQColor(text);
  const QColor bg = background == kDefaultColour ? base.color(QPalette::Base) : detail::ToQColor(background);
  palette.setColor(QPalette::Text, fg);
  palette.setColor(QPalette::ButtonText, fg);
  palette.setColor(QPalette::Base, bg);
  c->setPalette(palette);
}

// ---- GroupControl ----

GroupControl::GroupControl(Widget* parent) : Widget(Make<GroupFrame>(parent, AccessibleKind::Group)) {}

GroupControl::~GroupControl() = default;

void GroupControl::SetCaption(const std::string& gbk) {
  if (auto* g = Root<QGroupBox>(*this)) g->setTitle(detail::FromGbk(gbk));
}

// ---- PaintedControl ----

PaintedControl::PaintedControl(Widget* parent) : Widget(Make<Surface>(parent, AccessibleKind::Surface)) {
  // Gives the surface its back pointer, so its events reach this control's handlers.
  Root<Surface>(*this)->control = this;
}

void PaintedControl::SetAccessibleRole(AccessibleRole role) { impl().surfaceRole = role; }

PaintedControl::~PaintedControl() {
  // Clears the back pointer so that events the surface still gets cannot reach a destroyed
  // control.
  if (auto* s = Root<Surface>(*this)) s->control = nullptr;
}

void PaintedControl::SetMouseCapture(bool capture) {
  auto* s = Root<Surface>(*this);
  if (!s) return;
  // A grab is made only while the surface is visible. Releasing happens only when this surface
  // holds the grab, so another widget's grab is left alone.
  if (capture && s->isVisible()) {
    s->grabMouse();
  } else if (!capture && QWidget::mouseGrabber() == s) {
    s->releaseMouse();
  }
}

}  // namespace platform
