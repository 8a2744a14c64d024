// TopWindow: a top-level toolkit window whose content is the menu bar on
// top of the client area. The stored size is the outer size; the content
// is that size less the frame and the caption.

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include <optional>

#include "platform/gbk_text.h"
#include "platform/qt_support.h"
#include "platform/window.h"

namespace platform {
namespace {

// The frame and caption that the stored outer size includes.
constexpr int kFrameWidth = 2;
constexpr int kCaptionHeight = 24;
constexpr int kMenuBarHeight = 22;

class WindowRoot : public QWidget {
 public:
  WindowRoot(QWidget* owner) : QWidget(owner, Qt::Window), client(new QWidget(this)) {}
  TopWindow* window = nullptr;
  QWidget* client;
  QPointer<QMenuBar> bar;
  bool movable = true;

  /// The program's own moves. A window that is not movable goes back to
  /// the last of them when anything else (the user dragging its caption)
  /// moves it.
  void Place(const QPoint& p) {
    placed_ = p;
    refused_.reset();
    move(p);
  }
  void HoldPlace() { placed_ = pos(); }

  // The stored outer size counts a 22 px menu bar; a bar whose font needs
  // more gets it, and the window grows by the difference so the client area
  // keeps its size.
  int MenuHeight() const { return bar ? std::max(kMenuBarHeight, bar->sizeHint().height()) : 0; }
  int MenuExtra() const { return bar ? MenuHeight() - kMenuBarHeight : 0; }
  /// Raises and activates the window the user can use while this one is
  /// disabled: the shown, enabled window of ours (the modal one disables
  /// every other shown window). Later, once the window system has done
  /// what it is doing with this one.
  void ForwardToModalWindow() {
    QTimer::singleShot(0, this, [this] {
      if (isEnabled()) return;
      for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* other = dynamic_cast<WindowRoot*>(top);
        if (!other || other == this || !other->isVisible() || !other->isEnabled()) continue;
        other->raise();
        other->activateWindow();
        return;
      }
    });
  }

  void Layout() {
    const int menu = MenuHeight();
    if (bar) bar->setGeometry(0, 0, width(), menu);
    client->setGeometry(0, menu, width(), std::max(0, height() - menu));
  }

 protected:
  void resizeEvent(QResizeEvent*) override { Layout(); }
  void moveEvent(QMoveEvent* e) override {
    QWidget::moveEvent(e);
    if (movable || !isVisible() || isMinimized() || isMaximized() || isFullScreen()) return;
    if (pos() == placed_) {
      refused_.reset();
      return;
    }
    // The window system answered our move back by putting the window where
    // it was: it will not let it go back, so it stays.
    if (refused_ == pos()) {
      placed_ = pos();
      refused_.reset();
      return;
    }
    refused_ = pos();
    move(placed_);
  }
  void paintEvent(QPaintEvent* e) override {
    QWidget::paintEvent(e);
    detail::NoteFirstPaint();
  }
  // Keys the focused control left alone come here; Esc closes a dialog by
  // the close box's own path.
  void keyPressEvent(QKeyEvent* e) override {
    const bool plainEsc = e->key() == Qt::Key_Escape && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plainEsc && window && window->impl().dialog) {
      e->accept();
      close();
      return;
    }
    QWidget::keyPressEvent(e);
  }
  bool event(QEvent* e) override {
    // A window under a modal one that the user brings forward (a click on
    // its caption or its close box) hands the activation to the modal window.
    if (e->type() == QEvent::WindowActivate && !isEnabled()) ForwardToModalWindow();
    return QWidget::event(e);
  }
  void closeEvent(QCloseEvent* e) override {
    // A window under a modal one is disabled, and a disabled window cannot
    // be closed: its close box, the taskbar and the window manager's close
    // are all refused until the modal window has gone, which comes forward.
    if (!isEnabled()) {
      e->ignore();
      ForwardToModalWindow();
      return;
    }
    TopWindow* w = window;
    if (w && w->onCloseRequested && !detail::Call(w->onCloseRequested)) {
      e->ignore();
      return;
    }
    e->accept();
  }

 private:
  QPoint placed_;
  std::optional<QPoint> refused_;
};

// The client area as a widget of ours, for children to be placed on.
class ClientArea : public Widget {
 public:
  explicit ClientArea(QWidget* client) : Widget(std::make_unique<WidgetImpl>(client)) {
    client->show();
  }
};

struct WindowImpl : WidgetImpl {
  explicit WindowImpl(WindowRoot* root) : WidgetImpl(root, AccessibleKind::Window), window(root) {
    topLevel = true;
    frameWidth = kFrameWidth;
    frameHeight = kCaptionHeight;
  }
  QPointer<WindowRoot> window;
  std::unique_ptr<ClientArea> client;
  std::vector<QPointer<QShortcut>> shortcuts;
  FrameStyle frame;
  Rect outer;
  bool hasOuter = false;

  bool HasCaption() const { return frame.ShowsCaption(window->windowTitle().isEmpty()); }

  void ApplyFlags() {
    Qt::WindowFlags flags = frame.IsToolWindow() ? Qt::Tool : Qt::Window;
    if (!frame.HasFrame()) {
      flags |= Qt::FramelessWindowHint;
    } else {
      flags |= Qt::CustomizeWindowHint;
      if (HasCaption()) flags |= Qt::WindowTitleHint;
      if (frame.HasControlBox()) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      if (frame.HasMinimizeBox()) flags |= Qt::WindowMinimizeButtonHint;
      if (frame.HasMaximizeBox()) flags |= Qt::WindowMaximizeButtonHint;
    }
    if (frame.alwaysOnTop) flags |= Qt::WindowStaysOnTopHint;
    if (flags != window->windowFlags()) {
      const bool shown = window->isVisible();
      window->setWindowFlags(flags);
      if (shown) window->show();
    }
    frameWidth = frame.HasFrame() ? kFrameWidth : 0;
    frameHeight = !frame.HasFrame() ? 0 : HasCaption() ? kCaptionHeight : kFrameWidth;
    ApplySize();
  }

  // Content = outer less frame and caption; the menu bar takes its top.
  void ApplySize() {
    if (!hasOuter) return;
    menuExtra = window->MenuExtra();
    const QSize content(std::max(0, outer.width - frameWidth),
                        std::max(0, outer.height - frameHeight + menuExtra));
    if (frame.IsFixed()) {
      window->setFixedSize(content);
    } else {
      window->setMinimumSize(0, 0);
      window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      window->resize(content);
    }
    window->Layout();
  }
};

WindowImpl& Win(const Widget& w) { return static_cast<WindowImpl&>(w.impl()); }

std::unique_ptr<WidgetImpl> MakeWindow(TopWindow* owner) {
  QWidget* ownerRoot = owner ? owner->impl().root.data() : nullptr;
  return std::make_unique<WindowImpl>(new WindowRoot(ownerRoot));
}

}  // namespace

TopWindow::TopWindow(TopWindow* owner) : Widget(MakeWindow(owner)) {
  WindowImpl& w = Win(*this);
  w.window->window = this;
  w.window->setAttribute(Qt::WA_DeleteOnClose, false);
  w.client = std::make_unique<ClientArea>(w.window->client);
  // Input on the client area and Parent() of the controls on it name the
  // window itself.
  w.Tag(w.window->client);
  w.ApplyFlags();
}

TopWindow::~TopWindow() {
  WindowImpl& w = Win(*this);
  if (w.window) w.window->window = nullptr;
  w.client.reset();
}

void TopWindow::SetTitle(const std::string& gbk) {
  WindowImpl& w = Win(*this);
  if (!w.window) return;
  w.window->setWindowTitle(detail::FromGbk(gbk));
  w.ApplyFlags();
}

void TopWindow::SetDialog(bool dialog) { Win(*this).dialog = dialog; }

void TopWindow::SetFrame(const FrameStyle& style) {
  WindowImpl& w = Win(*this);
  if (!w.window) return;
  // Made unmovable where it stands now, whoever put it there.
  if (style.movable != w.window->movable) w.window->HoldPlace();
  w.window->movable = style.movable;
  w.frame = style;
  w.ApplyFlags();
}

void TopWindow::SetIcon(const std::string& icoFileBytes) {
  WindowImpl& w = Win(*this);
  if (!w.window) return;
  if (icoFileBytes.empty()) {
    w.window->setWindowIcon(QIcon());
    return;
  }
  QPixmap pixmap;
  if (pixmap.loadFromData(reinterpret_cast<const uchar*>(icoFileBytes.data()),
                          static_cast<uint>(icoFileBytes.size()), "ICO")) {
    w.window->setWindowIcon(QIcon(pixmap));
  }
}

void TopWindow::SetBackground(Colour colour) {
  WindowImpl& w = Win(*this);
  if (!w.window) return;
  QPalette palette = w.window->palette();
  palette.setColor(QPalette::Window, detail::ToQColor(colour));
  w.window->setPalette(palette);
  w.window->setAutoFillBackground(true);
}

void TopWindow::SetOuterGeometry(const Rect& r) {
  WindowImpl& w = Win(*this);
  if (!w.window) return;
  w.outer = r;
  w.hasOuter = true;
  w.window->Place({r.left, r.top});
  w.ApplySize();
}

Size TopWindow::ClientSize() const {
  const WindowImpl& w = Win(*this);
  if (!w.window) return {};
  return {w.window->client->width(), w.window->client->height()};
}

void TopWindow::SetMenu(const std::vector<MenuEntry>& entries) {
  WindowImpl& w = Win(*this);
  if (!w.window) return;
  WindowRoot* root = w.window;
  // The old bar may be the one whose command is running now.
  if (root->bar) {
    root->bar->hide();
    // Our connections only; the accessibility cache still hears of its end.
    QObject::disconnect(root->bar, nullptr, root->bar, nullptr);
    detail::DeleteWhenUnwound(root->bar);
    root->bar = nullptr;
  }
  for (QPointer<QShortcut>& s : w.shortcuts) {
    if (s) {
      s->setEnabled(false);
      detail::DeleteWhenUnwound(s);
    }
  }
  w.shortcuts.clear();
  if (!entries.empty()) {
    auto* bar = new QMenuBar(root);
    bar->setNativeMenuBar(false);
    w.Tag(bar);
    root->bar = bar;
    // containers[level] holds the popup that items of level + 1 go into.
    std::vector<QMenu*> containers;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const MenuEntry& e = entries[i];
      const int level = std::max(0, e.level);
      if (level > 0 && static_cast<std::size_t>(level) > containers.size()) continue;  // no popup above
      QMenu* parentMenu = level > 0 ? containers[static_cast<std::size_t>(level - 1)] : nullptr;
      const bool opensPopup = i + 1 < entries.size() && entries[i + 1].level > level;
      const QString caption = detail::FromGbk(e.caption);
      containers.resize(static_cast<std::size_t>(level));
      if (opensPopup) {
        QMenu* popup = parentMenu ? parentMenu->addMenu(caption) : bar->addMenu(caption);
        w.Tag(popup);
        popup->menuAction()->setEnabled(!e.disabled);
        containers.push_back(popup);
        continue;
      }
      if (e.caption == "-") {
        if (parentMenu) parentMenu->addSeparator();
        else bar->addSeparator();
        continue;
      }
      QString text = caption;
      if (!e.shortcutText.empty()) text += QLatin1Char('\t') + detail::FromGbk(e.shortcutText);
      QAction* action = parentMenu ? parentMenu->addAction(text) : bar->addAction(text);
      w.Tag(action);
      action->setData(e.commandId);
      action->setEnabled(!e.disabled);
      if (e.checked) {
        action->setCheckable(true);
        action->setChecked(true);
      }
      const int id = e.commandId;
      const bool checked = e.checked;
      QObject::connect(action, &QAction::triggered, action, [this, action, id, checked] {
        // The runtime keeps the checked state; a click does not toggle it.
        if (action->isCheckable()) action->setChecked(checked);
        detail::Call(onMenuCommand, id);
      });
      const int key = detail::QtKeyOf(e.shortcutKey);
      if (key != 0) {
        QKeyCombination combo(detail::QtModifiersOf(e.shortcutModifiers), static_cast<Qt::Key>(key));
        auto* shortcut = new QShortcut(QKeySequence(combo), root);
        shortcut->setContext(Qt::WindowShortcut);
        w.Tag(shortcut);
        w.shortcuts.emplace_back(shortcut);
        QObject::connect(shortcut, &QShortcut::activated, shortcut, [this, action, id] {
          if (action->isEnabled()) detail::Call(onMenuCommand, id);
        });
      }
    }
    bar->show();
  }
  w.ApplySize();
  root->Layout();
}

void TopWindow::ShowWindow(bool centred, ShowState state) {
  WindowImpl& w = Win(*this);
  if (!w.window) return;
  if (centred) {
    const Size screen = ScreenSize();
    const Rect outer = Geometry();
    w.window->Place({(screen.width - outer.width) / 2, (screen.height - outer.height) / 2});
  }
  w.window->setAttribute(Qt::WA_ShowWithoutActivating, false);
  if (state == ShowState::Minimized) {
    w.window->showMinimized();
    return;
  }
  if (state == ShowState::Maximized && w.frame.IsSizable())
    w.window->showMaximized();
  else
    w.window->show();
  Activate();
}

bool TopWindow::IsMaximized() const {
  const WindowImpl& w = Win(*this);
  return w.window && w.window->isMaximized();
}

void TopWindow::Activate() {
  WindowImpl& w = Win(*this);
  if (!w.window) return;
  w.window->raise();
  w.window->activateWindow();
}

bool TopWindow::IsMinimized() const {
  const WindowImpl& w = Win(*this);
  return w.window && w.window->isMinimized();
}

void TopWindow::Restore() {
  WindowImpl& w = Win(*this);
  if (!w.window) return;
  if (w.window->isMinimized()) w.window->showNormal();
  Activate();
}

Widget* TopWindow::ChildArea() { return Win(*this).client.get(); }

Size ScreenSize() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QSize size = screen->size();
  return {size.width(), size.height()};
}

}  // namespace platform
