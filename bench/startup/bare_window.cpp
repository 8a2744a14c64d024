// The yardsticks of the start-up benchmark: a bare toolkit window of the
// main window's size that reports its first paint the same way Rorimet does.
// With --cjk it also draws one line in each of the program's two CJK faces
// (the 12 px sans default and the Song face), which isolates what the fonts
// alone cost.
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
 public:
  bool drawCjk = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (drawCjk) {
      painter.drawText(10, 20, QString::fromUtf8("\xE6\xB9\xBF\xE5\xBA\xA6"));  // 湿度
      QFont song;
      song.setFamilies({QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC")});
      song.setPixelSize(16);
      painter.setFont(song);
      painter.drawText(10, 50, QString::fromUtf8("\xE6\xB9\xBF\xE5\xBA\xA6"));
    }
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
  if (argc > 1 && QString::fromLatin1(argv[1]) == QLatin1String("--cjk")) {
    window.drawCjk = true;
    QFont sans;
    sans.setFamilies({QStringLiteral("Noto Sans CJK SC")});
    sans.setPixelSize(12);
    QApplication::setFont(sans);
  }
  window.setWindowTitle("Bare");
  window.resize(776, 646);
  window.show();
  return app.exec();
}
