// The peer: a minimal Qt Widgets program that shows one widget, until it is
// ended from outside.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(451, 97);
  window.show();
  return application.exec();
}
