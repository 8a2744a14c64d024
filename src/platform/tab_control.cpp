// TabControl: a plain container covering the whole control, with the strip
// of page tabs at its top. Page controls sit on the container itself, so
// their coordinates run from the control's own corner.

#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <qdrawutil.h>
#include <QTabBar>
#include <QToolButton>

#include "platform/controls.h"
#include "platform/gbk_text.h"
#include "platform/qt_support.h"

namespace platform {
namespace {

// "向左滚动标签页", "向右滚动标签页" in UTF-8: the names assistive technology
// reads for the strip's scroll buttons, whatever the toolkit's translation.
constexpr char kScrollLeftName[] = "\xe5\x90\x91\xe5\xb7\xa6\xe6\xbb\x9a\xe5\x8a\xa8\xe6\xa0\x87\xe7\xad\xbe\xe9\xa1\xb5";
constexpr char kScrollRightName[] = "\xe5\x90\x91\xe5\x8f\xb3\xe6\xbb\x9a\xe5\x8a\xa8\xe6\xa0\x87\xe7\xad\xbe\xe9\xa1\xb5";

class TabHost : public QWidget {
 public:
  explicit TabHost(QWidget* parent) : QWidget(parent), bar(new QTabBar(this)) {
    bar->setDrawBase(false);
    bar->setExpanding(false);
    bar->move(0, 0);
    // The strip takes the focus for the control.
    setFocusProxy(bar);
    NameScrollButtons();
  }
  QTabBar* bar;

  // The toolkit makes the left button first, then the right one.
  void NameScrollButtons() {
    const QList<QToolButton*> buttons = bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < buttons.size(); ++i) {
      const bool left = buttons[i]->arrowType() == Qt::LeftArrow || (buttons[i]->arrowType() == Qt::NoArrow && i == 0);
      buttons[i]->setAccessibleName(QString::fromUtf8(left ? kScrollLeftName : kScrollRightName));
    }
  }

 protected:
  void resizeEvent(QResizeEvent*) override { LayoutBar(); }
  void changeEvent(QEvent* e) override {
    // A new font changes the height of the strip.
    if (e->type() == QEvent::FontChange) LayoutBar();
    QWidget::changeEvent(e);
    // The toolkit names its buttons again in its own language.
    if (e->type() == QEvent::LanguageChange) NameScrollButtons();
  }
  void paintEvent(QPaintEvent*) override {
    // The page panel below the strip of tabs, in the button-face colour that
    // the controls on it use as their default background.
    QPainter p(this);
    const int top = bar->isVisible() ? bar->height() - 1 : 0;
    const QRect panel = rect().adjusted(0, top, 0, 0);
    p.fillRect(panel, detail::ToQColor(kDefaultColour));
    qDrawShadePanel(&p, panel, palette(), false, 1);
  }

 public:
  void LayoutBar() {
    bar->resize(width(), bar->sizeHint().height());
    bar->lower();
  }
};

struct TabImpl : WidgetImpl {
  explicit TabImpl(TabHost* host) : WidgetImpl(host, AccessibleKind::Container), host(host) {}
  TabHost* host;
  int confirmed = -1;
  bool reverting = false;
};

// Reports a left click on the strip once the button goes up.
class ClickFilter : public QObject {
 public:
  explicit ClickFilter(TabControl* control) : control_(control) {}
  TabControl* control_;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease && control_) {
      auto* e = static_cast<QMouseEvent*>(event);
      auto* bar = static_cast<QTabBar*>(watched);
      if (e->button() == Qt::LeftButton && bar->tabAt(e->position().toPoint()) >= 0 &&
          control_->onClicked) {
        detail::Call(control_->onClicked);
      }
    }
    return false;
  }
};

TabImpl& Tab(const Widget& w) { return static_cast<TabImpl&>(w.impl()); }

// The Tab control whose host is `w`, or null.
TabControl* TabOf(QWidget* w) {
  auto* tab = dynamic_cast<TabControl*>(detail::OwnerOf(w));
  return tab && tab->impl().root == w ? tab : nullptr;
}

// +1 for the next page, -1 for the previous one, 0 for any other key.
int PageStepOf(const QKeyEvent& key) {
  const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
  if (mods == Qt::ControlModifier && (key.key() == Qt::Key_Tab || key.key() == Qt::Key_PageDown)) return 1;
  if (mods == Qt::ControlModifier && key.key() == Qt::Key_PageUp) return -1;
  if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab))
    return -1;
  return 0;
}

// The Tab control around `w`; else the first shown one in its window.
TabControl* TabForKey(QWidget* w) {
  for (QWidget* up = w; up; up = up->isWindow() ? nullptr : up->parentWidget())
    if (TabControl* tab = TabOf(up)) return tab;
  for (QWidget* candidate : w->window()->findChildren<QWidget*>())
    if (TabControl* tab = TabOf(candidate); tab && candidate->isVisible()) return tab;
  return nullptr;
}

std::unique_ptr<WidgetImpl> MakeTab(Widget* parent) {
  return std::make_unique<TabImpl>(new TabHost(detail::ChildParentOf(parent)));
}

}  // namespace

TabControl::TabControl(Widget* parent) : Widget(MakeTab(parent)) {
  TabImpl& t = Tab(*this);
  QTabBar* bar = t.host->bar;
  t.Tag(bar);
  auto* filter = new ClickFilter(this);
  filter->setParent(bar);
  t.Tag(filter);
  bar->installEventFilter(filter);
  QObject::connect(bar, &QTabBar::currentChanged, bar, [this](int index) {
    TabImpl& t = Tab(*this);
    if (t.reverting) return;
    // Asked while the previous page still counts as current.
    if (onChanging && !detail::Call(onChanging)) {
      t.reverting = true;
      t.host->bar->setCurrentIndex(t.confirmed);
      t.reverting = false;
      return;
    }
    t.confirmed = index;
    detail::Call(onChanged);
  });
}

TabControl::~TabControl() = default;

void TabControl::SetPages(const std::vector<std::string>& gbkCaptions) {
  TabImpl& t = Tab(*this);
  QTabBar* bar = t.host->bar;
  const QSignalBlocker block(bar);
  while (bar->count() > 0) bar->removeTab(bar->count() - 1);
  for (const std::string& caption : gbkCaptions) bar->addTab(detail::FromGbk(caption));
  t.confirmed = bar->currentIndex();
  t.host->LayoutBar();
}

int TabControl::CurrentPage() const { return Tab(*this).confirmed; }

void TabControl::SetCurrentPage(int page) {
  TabImpl& t = Tab(*this);
  QTabBar* bar = t.host->bar;
  if (page < 0 || page >= bar->count()) return;
  const QSignalBlocker block(bar);
  bar->setCurrentIndex(page);
  t.confirmed = page;
}

Widget* TabControl::ChildArea() { return this; }

namespace detail {

bool StepTabPageByKey(QWidget* receiver, const QKeyEvent& key) {
  const int step = PageStepOf(key);
  // A popup (a combo box's open list) keeps its keys.
  if (step == 0 || !receiver || receiver->window()->windowType() == Qt::Popup) return false;
  TabControl* tab = TabForKey(receiver);
  if (!tab) return false;
  QTabBar* bar = Tab(*tab).host->bar;
  const int count = bar->count();
  if (count > 1 && bar->isEnabled()) {
    // The strip's own change, as after a click on that page tab: the
    // control may refuse it and reports it as it does a click's.
    bar->setCurrentIndex((bar->currentIndex() + step + count) % count);
  }
  return true;
}

}  // namespace detail
}  // namespace platform
