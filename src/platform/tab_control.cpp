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

#include "platform/controls.h"
#include "platform/gbk_text.h"
#include "platform/qt_support.h"

namespace platform {
namespace {

class TabHost : public QWidget {
 public:
  explicit TabHost(QWidget* parent) : QWidget(parent), bar(new QTabBar(this)) {
    bar->setDrawBase(false);
    bar->setExpanding(false);
    bar->move(0, 0);
  }
  QTabBar* bar;

 protected:
  void resizeEvent(QResizeEvent*) override { LayoutBar(); }
  void changeEvent(QEvent* e) override {
    // A new font changes the height of the strip.
    if (e->type() == QEvent::FontChange) LayoutBar();
    QWidget::changeEvent(e);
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
  explicit TabImpl(TabHost* host) : WidgetImpl(host), host(host) {}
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

}  // namespace platform
