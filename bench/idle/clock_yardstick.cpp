// The yardstick of the idle benchmark (scripts/idle_cpu.sh): a bare toolkit
// window of the main window's size with one label that shows the local date
// and time, written by a 10 ms timer only when the text changed. It is the
// least a window with a live clock can cost.
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("clock yardstick"));
  window.resize(776, 647);
  QLabel clock(&window);
  clock.setGeometry(16, 600, 200, 20);

  const QString format = QString::fromUtf8("yyyy年M月d日H时m分s秒");
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    const QString text = QDateTime::currentDateTime().toString(format);
    if (text != clock.text()) clock.setText(text);
  });
  timer.start(10);
  window.show();
  return app.exec();
}
