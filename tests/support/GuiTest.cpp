/*
 * Lets a test drive windows that block it in their own event loop. A poll timer keeps running in
 * that loop, records the active modal window and posts one answer for it, taken from the queue or
 * the fallback. The posted answer presses a key, clicks a button or closes the window, so that the
 * test's blocked call can return. A Watchdog covers the time after the answer.
 */
#include "GuiTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "platform/vcl/Forms.h"

namespace corvelle_test {

namespace {

// Removes every "&", so "&Yes" is compared and recorded as "Yes".
QString WithoutAccessKey(QString text) {
  return text.remove(QLatin1Char('&'));
}

}  // namespace

void PressEnter(QWidget* modal) {
  QTest::keyClick(modal, Qt::Key_Return);
}

void PressEscape(QWidget* modal) {
  QTest::keyClick(modal, Qt::Key_Escape);
}

void CloseWindow(QWidget* modal) {
  modal->close();
}

Answer ClickButton(const std::string& text) {
  return [text](QWidget* modal) {
    for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
      if (WithoutAccessKey(button->text()) == QString::fromStdString(text)) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
      }
    }
    ADD_FAILURE() << "no button \"" << text << "\" in \"" << Caption(modal) << "\"";
    // Without a click the window would stay open; closing it lets the blocked test go on after the
    // failure.
    modal->close();
  };
}

void DoubleClick(QWidget* target, Qt::MouseButton button, QPoint at) {
  QWidget* window = target->window();
  // The event goes to the native window, hence the mapping to window coordinates; windowHandle()
  // is null until that window has been created.
  QTest::mouseDClick(window->windowHandle(), button, {}, target->mapTo(window, at));
}

ModalAnswerer::ModalAnswerer(Answer fallback) : fallback_(std::move(fallback)) {
  auto* timer = new QTimer;
  timer_.reset(timer);
  QObject::connect(timer, &QTimer::timeout, [this] { Poll(); });
  timer->start(10);
}

ModalAnswerer::~ModalAnswerer() = default;

void ModalAnswerer::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) {
    // Forgetting the window here lets the same object be answered again when it is shown again.
    answered_ = nullptr;
    answeredStillShown_.reset();
    return;
  }
  // The window stays active until the posted answer has run, so later polls must not answer it
  // twice.
  if (modal == answered_) return;
  answered_ = modal;
  answeredStillShown_ = std::make_unique<Watchdog>(
      "\"" + Caption(modal) + "\" to close once answered", kAnsweredModalSeconds);
  SeenModal seen;
  seen.caption = Caption(modal);
  seen.text = BoxText(modal);
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    seen.icon = box->icon();
    for (QAbstractButton* button : box->buttons()) {
      seen.buttons.push_back(WithoutAccessKey(button->text()).toStdString());
    }
  }
  for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
    if (!button->icon().isNull()) seen.buttonIcons = true;
  }
  // Within two pixels: the window system may add its frame after the window
  // was placed.
  QPoint offCentre =
      modal->frameGeometry().center() - modal->screen()->availableGeometry().center();
  // An offset of (2, -1) counts as centred, (3, 0) does not.
  seen.centred = std::abs(offCentre.x()) <= 2 && std::abs(offCentre.y()) <= 2;
  TForm* main = Application != nullptr ? Application->MainForm() : nullptr;
  seen.mainWindowVisible = main != nullptr && main->Showing();
  seen_.push_back(seen);
  Answer answer = fallback_;
  if (!queued_.empty()) {
    answer = std::move(queued_.front());
    queued_.pop_front();
  }
  // Answer from a fresh event, not from inside the poll.
  QTimer::singleShot(0, modal, [modal, answer] { answer(modal); });
}

std::string Caption(const QWidget* window) {
  return window->windowTitle().toStdString();
}

std::string BoxText(const QWidget* window) {
  auto* box = qobject_cast<const QMessageBox*>(window);
  return box != nullptr ? box->text().toStdString() : std::string();
}

namespace {

struct StyleWithButtonIcons : QProxyStyle {
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

}  // namespace

// Keeps the style's name, not the object, because setStyle deletes the application's old style.
StandardButtonIcons::StandardButtonIcons() : previous_(QApplication::style()->name()) {
  QApplication::setStyle(new StyleWithButtonIcons(QStyleFactory::create(previous_)));
}

StandardButtonIcons::~StandardButtonIcons() {
  QApplication::setStyle(QStyleFactory::create(previous_));
}

bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    // Checked after `done`, so a condition that already holds succeeds even with a timeout of 0.
    if (clock.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // processEvents returns at once when nothing is pending; this wait keeps the loop from
    // spinning.
    QTest::qWait(1);
  }
  return true;
}

void GuiTest::SetUp() {
  // Static, because a QApplication keeps references to argc and argv after SetUp has returned.
  static int argc = 1;
  static char name[] = "corvelle-test";
  static char* argv[] = {name, nullptr};
  session_ = std::make_unique<TGuiSession>(argc, argv);
}

void GuiTest::TearDown() {
  session_.reset();
}

}  // namespace corvelle_test
