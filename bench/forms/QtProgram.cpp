// The peer: a minimal Qt Widgets program that shows one widget and ends.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(451, 97);
  window.show();
  QTimer::singleShot(0, &application, &QApplication::quit);
  return application.exec();
}
