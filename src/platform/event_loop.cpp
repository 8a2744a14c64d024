// The runtime's loops on top of the toolkit's event loop.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QEventLoop>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/event_loop.h"
#include "platform/qt_support.h"

namespace platform {
namespace {

constexpr int kShortestPeriodMs = 10;

bool g_quit = false;
int g_exitCode = 0;
std::vector<QEventLoop*> g_loops;  // every running loop, outermost first

struct NestedLoop {
  QEventLoop* loop;
  const std::function<bool()>* keepRunning;
};
std::vector<NestedLoop> g_nested;

std::function<void()> g_idleHook;
bool g_inIdle = false;

// Nested loops running now: ours, and the toolkit's own (a message box).
int g_nestedDepth = 0;
// Toolkit objects given up while a nested loop ran. Code below that loop
// on the stack (a menu's mouse handler whose command opened a modal
// window) may still be using them; they go once every nested loop has
// ended and that code has returned.
std::vector<QPointer<QObject>> g_unwinding;

void ReleaseUnwound() {
  std::vector<QPointer<QObject>> objects;
  objects.swap(g_unwinding);
  // Called from inside the handler that ran the outermost nested loop: the
  // main loop deletes them when that handler and its callers have returned.
  for (QPointer<QObject>& object : objects)
    if (object) object->deleteLater();
}

// Ends each nested loop whose condition no longer holds.
void CheckNestedLoops() {
  for (const NestedLoop& n : g_nested)
    if (!(*n.keepRunning)()) n.loop->exit(0);
}

void AboutToWait() {
  if (g_inIdle) return;
  g_inIdle = true;
  if (g_idleHook) {
    auto hook = g_idleHook;  // the hook may replace itself
    hook();
  }
  CheckNestedLoops();
  g_inIdle = false;
}

}  // namespace

void InitializeApplication(int argc, char** argv) {
  if (!QApplication::instance()) {
    // The application keeps references to these for its whole life.
    static std::vector<std::string> args;
    static std::vector<char*> pointers;
    static int count = 0;
    for (int i = 0; i < argc && argv; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    if (args.empty()) args.emplace_back("rorimet");
    for (std::string& a : args) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    count = static_cast<int>(args.size());
    new QApplication(count, pointers.data());  // lives until the process ends
  }
  static bool done = false;
  if (done) return;
  done = true;
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setFont(detail::DefaultGuiFont());
  // The desktop entry that describes the program (its name and icon).
  QGuiApplication::setDesktopFileName(QStringLiteral("rorimet"));
  // Every stored text is Chinese: the toolkit's own texts (an edit box's
  // context menu, a message box's buttons) follow them, whatever the locale.
  auto* translator = new QTranslator(qApp);
  if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  detail::InstallInputFilter();
  detail::InstallAccessibility();
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, qApp, [] { AboutToWait(); });
  }
}

int RunMainLoop() {
  if (!g_quit) {
    QEventLoop loop;
    g_loops.push_back(&loop);
    loop.exec();
    g_loops.pop_back();
  }
  // The request is used up: a later main loop runs again.
  g_quit = false;
  const int code = g_exitCode;
  g_exitCode = 0;
  return code;
}

bool RunNestedLoop(const std::function<bool()>& keepRunning) {
  if (g_quit) return false;
  if (!keepRunning()) return true;
  QEventLoop loop;
  g_loops.push_back(&loop);
  g_nested.push_back({&loop, &keepRunning});
  detail::NestedLoopScope scope;
  // Requests posted before this loop began must still reach it, even when
  // it begins inside one of them: wake the dispatcher so it looks again.
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
  loop.exec();
  g_nested.pop_back();
  g_loops.pop_back();
  return !g_quit;
}

namespace detail {

NestedLoopScope::NestedLoopScope() { ++g_nestedDepth; }

NestedLoopScope::~NestedLoopScope() {
  if (--g_nestedDepth == 0) ReleaseUnwound();
}

void DeleteWhenUnwound(QObject* object) {
  if (!object) return;
  if (g_nestedDepth == 0) {
    object->deleteLater();
    return;
  }
  g_unwinding.emplace_back(object);
}

}  // namespace detail

namespace {

int g_signalPipe[2] = {-1, -1};

// Only what is safe in a signal handler: one byte into the pipe, which the
// loop reads as an ordinary event.
void OnTerminationSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(g_signalPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

void QuitOnTerminationSignals() {
  if (g_signalPipe[0] >= 0 || !qApp) return;
  if (pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
    char bytes[16];
    while (read(g_signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    Quit(0);
    // A message box runs a loop of the toolkit's own, which Quit does not
    // reach: it closes as its close box would close it.
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction previous {};
    if (sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = &OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
  }
}

void Quit(int exitCode) {
  g_quit = true;
  g_exitCode = exitCode;
  for (QEventLoop* loop : g_loops) loop->exit(0);
}

bool QuitRequested() { return g_quit; }

void PostDeferred(std::function<void()> task) {
  if (!qApp || !task) return;
  QMetaObject::invokeMethod(
      qApp,
      [task = std::move(task)] {
        task();
        CheckNestedLoops();
      },
      Qt::QueuedConnection);
}

void SetIdleHook(std::function<void()> hook) { g_idleHook = std::move(hook); }

void ProcessPendingEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  CheckNestedLoops();
}

// ---- Timer ----

struct Timer::Impl {
  QTimer* timer = nullptr;
  std::function<void()> onTick;
  int period = 0;
};

Timer::Timer(std::function<void()> onTick) : impl_(std::make_unique<Impl>()) {
  impl_->onTick = std::move(onTick);
  impl_->timer = new QTimer;
  // A coarse timer lets the system bundle wake-ups.
  impl_->timer->setTimerType(Qt::CoarseTimer);
  Impl* impl = impl_.get();
  QObject::connect(impl_->timer, &QTimer::timeout, impl_->timer, [impl] {
    detail::Call(impl->onTick);
  });
}

Timer::~Timer() {
  // The tick that is running now may be the one deleting this timer.
  impl_->timer->stop();
  impl_->timer->disconnect();
  detail::DeleteWhenUnwound(impl_->timer);
}

void Timer::Start(int periodMs) {
  if (periodMs <= 0) {
    Stop();
    return;
  }
  impl_->period = std::max(periodMs, kShortestPeriodMs);
  impl_->timer->start(impl_->period);
}

void Timer::Stop() {
  impl_->timer->stop();
  impl_->period = 0;
}

bool Timer::IsRunning() const { return impl_->timer->isActive(); }

int Timer::EffectivePeriod() const { return impl_->timer->isActive() ? impl_->period : 0; }

}  // namespace platform
