#include "platform/widget.h"

#include <QApplication>
#include <QCursor>

#include "platform/gbk_text.h"
#include "platform/qt_support.h"

namespace platform {
namespace {

Qt::CursorShape ToQtCursor(CursorShape shape) {
  switch (shape) {
    case CursorShape::Default:
    case CursorShape::Arrow: return Qt::ArrowCursor;
    case CursorShape::Cross: return Qt::CrossCursor;
    case CursorShape::IBeam: return Qt::IBeamCursor;
    case CursorShape::Wait: return Qt::WaitCursor;
    case CursorShape::Help: return Qt::WhatsThisCursor;
    case CursorShape::AppStarting: return Qt::BusyCursor;
    case CursorShape::No: return Qt::ForbiddenCursor;
    case CursorShape::SizeAll: return Qt::SizeAllCursor;
    case CursorShape::SizeNeSw: return Qt::SizeBDiagCursor;
    case CursorShape::SizeNs: return Qt::SizeVerCursor;
    case CursorShape::SizeNwSe: return Qt::SizeFDiagCursor;
    case CursorShape::SizeWe: return Qt::SizeHorCursor;
    case CursorShape::UpArrow: return Qt::UpArrowCursor;
    case CursorShape::Hand: return Qt::PointingHandCursor;
  }
  return Qt::ArrowCursor;
}

// The widget that takes the focus for `w` (an editor inside its frame).
QWidget* FocusTarget(QWidget* w) {
  while (w && w->focusProxy()) w = w->focusProxy();
  return w;
}

// Moves `root` right behind `previous` (null: leaves it) in its window's
// focus chain, and `target`, the widget that takes the focus for it, right
// behind `root`. The toolkit moves only widgets that take the focus
// themselves, and counts a root that hands its focus on (an edit box's
// frame) as a stop of its own where it stands: so the root takes the focus
// for a moment while it moves, and keeps its place just before the widget
// it stands for.
void PlaceInFocusChain(QWidget* previous, QWidget* root, QWidget* target) {
  if (root == target) {
    if (previous) QWidget::setTabOrder(previous, target);
    return;
  }
  QWidget* proxy = root->focusProxy();
  const Qt::FocusPolicy policy = root->focusPolicy();
  root->setFocusProxy(nullptr);
  root->setFocusPolicy(Qt::StrongFocus);
  if (previous) QWidget::setTabOrder(previous, root);
  QWidget::setTabOrder(root, target);
  root->setFocusPolicy(policy);
  root->setFocusProxy(proxy);
}

}  // namespace

Widget::Widget(std::unique_ptr<WidgetImpl> impl) : impl_(std::move(impl)) {
  impl_->self = this;
  impl_->Tag(impl_->root);
  if (QWidget* w = impl_->root) {
    if (!impl_->topLevel) {
      // Controls start hidden; the runtime shows them when it decides to.
      w->hide();
      w->setFont(detail::DefaultGuiFont());
    }
  }
}

Widget::~Widget() {
  impl_->Detach();
  if (QWidget* w = impl_->root) {
    // Deleted later: this widget may be going away from inside one of its
    // own toolkit signals or events.
    w->hide();
    detail::DeleteWhenUnwound(w);
  }
}

void Widget::SetGeometry(const Rect& r) {
  QWidget* w = impl_->root;
  if (!w) return;
  if (impl_->topLevel) {
    w->move(r.left, r.top);
    w->resize(std::max(0, r.width - impl_->frameWidth), std::max(0, r.height - impl_->frameHeight));
  } else {
    w->setGeometry(r.left, r.top, std::max(0, r.width), std::max(0, r.height));
    detail::NoteNeighbourChange(w);
  }
}

Rect Widget::Geometry() const {
  QWidget* w = impl_->root;
  if (!w) return {};
  if (impl_->topLevel) {
    const QRect frame = w->frameGeometry();
    return {frame.x(), frame.y(), w->width() + impl_->frameWidth,
            w->height() + impl_->frameHeight - impl_->menuExtra};
  }
  const QRect g = w->geometry();
  return {g.x(), g.y(), g.width(), g.height()};
}

void Widget::Move(int left, int top) {
  QWidget* w = impl_->root;
  if (!w) return;
  w->move(left, top);
  if (!impl_->topLevel) detail::NoteNeighbourChange(w);
}

void Widget::Resize(int width, int height) {
  Rect r = Geometry();
  r.width = width;
  r.height = height;
  SetGeometry(r);
}

void Widget::Show() {
  QWidget* w = impl_->root;
  if (!w) return;
  w->setAttribute(Qt::WA_ShowWithoutActivating, true);
  w->show();
  if (!impl_->topLevel) detail::NoteNeighbourChange(w);
}

void Widget::Hide() {
  QWidget* w = impl_->root;
  if (!w) return;
  w->hide();
  if (!impl_->topLevel) detail::NoteNeighbourChange(w);
}

bool Widget::IsVisibleOnScreen() const {
  QWidget* w = impl_->root;
  return w && w->isVisible();
}

bool Widget::IsShown() const {
  QWidget* w = impl_->root;
  return w && !w->isHidden();
}

void Widget::SetEnabled(bool enabled) {
  if (QWidget* w = impl_->root) w->setEnabled(enabled);
}

bool Widget::IsEnabled() const {
  // The widget's own state, whatever its parents are.
  QWidget* w = impl_->root;
  return w && !w->testAttribute(Qt::WA_ForceDisabled);
}

bool Widget::CanTakeFocus() const {
  QWidget* w = impl_->root;
  if (!w || !w->isEnabled()) return false;
  return FocusTarget(w)->focusPolicy() != Qt::NoFocus;
}

void Widget::SetTabStop(bool tabStop) {
  QWidget* target = FocusTarget(impl_->root);
  if (!target || target->focusPolicy() == Qt::NoFocus) return;
  const int policy = target->focusPolicy();
  target->setFocusPolicy(static_cast<Qt::FocusPolicy>(tabStop ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
}

void Widget::SetFocusOrder(const std::vector<Widget*>& order) {
  QWidget* previous = nullptr;
  for (Widget* widget : order) {
    QWidget* root = widget ? widget->impl_->root.data() : nullptr;
    QWidget* target = FocusTarget(root);
    if (!target || target->focusPolicy() == Qt::NoFocus) continue;
    PlaceInFocusChain(previous, root, target);
    previous = target;
  }
}

void Widget::SetFocus() {
  if (QWidget* w = impl_->root) w->setFocus(Qt::OtherFocusReason);
}

bool Widget::HasFocus() const {
  QWidget* w = impl_->root;
  return w && w->hasFocus();
}

Widget* Widget::FocusedWidget() {
  return detail::OwnerOf(QApplication::focusWidget());
}

void Widget::SetParent(Widget* parent) {
  QWidget* w = impl_->root;
  if (!w) return;
  const QRect g = w->geometry();
  const bool shown = !w->isHidden();
  QWidget* newParent = detail::ChildParentOf(parent);
  if (impl_->topLevel) {
    w->setParent(newParent, w->windowFlags());
  } else {
    w->setParent(newParent);
  }
  w->setGeometry(g);
  if (shown) Show();
}

Widget* Widget::Parent() const {
  QWidget* w = impl_->root;
  if (!w || !w->parentWidget()) return nullptr;
  return detail::OwnerOf(w->parentWidget());
}

void Widget::StackUnder(Widget& sibling) {
  QWidget* w = impl_->root;
  QWidget* other = sibling.impl().root;
  if (w && other && w->parentWidget() == other->parentWidget()) w->stackUnder(other);
}

void Widget::Raise() {
  if (QWidget* w = impl_->root) w->raise();
}

void Widget::SetCursor(CursorShape shape) {
  QWidget* w = impl_->root;
  if (!w) return;
  if (shape == CursorShape::Default) {
    w->unsetCursor();
  } else {
    w->setCursor(QCursor(ToQtCursor(shape)));
  }
}

// The root is the one object assistive technology sees (an edit box's
// editor included), and the toolkit announces the change itself.
void Widget::SetAccessibleName(const std::string& gbk) {
  QWidget* w = impl_->root;
  if (!w) return;
  w->setAccessibleName(detail::FromGbk(gbk));
  if (!impl_->topLevel) detail::NoteNeighbourChange(w);
}

void Widget::SetAccessibleDescription(const std::string& gbk) {
  if (QWidget* w = impl_->root) w->setAccessibleDescription(detail::FromGbk(gbk));
}

void Widget::SetReadingPosition(int position) { impl_->readingPosition = position; }

void Widget::SetFont(const FontSpec* font) {
  QWidget* w = impl_->root;
  if (!w) return;
  // The same font again would still re-resolve it through the widget tree.
  const QFont qfont = detail::ToQFont(font);
  if (w->font() == qfont) return;
  w->setFont(qfont);
}

void Widget::Repaint() {
  if (QWidget* w = impl_->root) w->update();
}

void Widget::SetOwner(std::uint32_t windowId, std::uint32_t itemId) {
  impl_->windowId = windowId;
  impl_->itemId = itemId;
}

std::uint32_t Widget::OwnerWindowId() const { return impl_->windowId; }
std::uint32_t Widget::OwnerItemId() const { return impl_->itemId; }

Widget* Widget::ChildArea() { return this; }

}  // namespace platform
