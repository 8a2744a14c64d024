// The yardstick of the start-up benchmark: a bare toolkit window of the
// main window's size that reports its first paint the same way Rorimet does.
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace {

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

class BareWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), palette().window());
    if (reported_) return;
    reported_ = true;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (const char* path = std::getenv("RORIMET_FIRST_PAINT_REPORT")) {
      if (FILE* f = std::fopen(path, "w")) {
        std::fprintf(f, "%lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, ResidentKb());
        std::fclose(f);
      }
      QMetaObject::invokeMethod(qApp, [] { QApplication::exit(0); }, Qt::QueuedConnection);
    }
  }

 private:
  bool reported_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  BareWindow window;
  window.setWindowTitle("Bare");
  window.resize(776, 646);
  window.show();
  return app.exec();
}
