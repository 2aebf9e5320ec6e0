// The second peer: the bench form written directly against Qt, with the
// same controls, texts, geometry and font, shown until it is ended from
// outside. Against it the ratio is the cost of building the form from its
// description; against the bare widget it also holds the cost of text.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(451, 97);
  // What the stored 'MS Sans Serif' of height -11 becomes on this platform.
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  window.setFont(font);
  window.setWindowTitle(QStringLiteral("Pellory"));
  QLabel label1(QStringLiteral("Label1"), &window);
  label1.move(8, 8);
  label1.adjustSize();
  QLabel label2(QStringLiteral("__"), &window);
  label2.move(8, 24);
  label2.adjustSize();
  QPushButton button1(QStringLiteral("&Fix"), &window);
  button1.setGeometry(368, 8, 75, 25);
  QPushButton button2(QStringLiteral("E&xit"), &window);
  button2.setGeometry(368, 48, 75, 25);
  window.show();
  return application.exec();
}
