// The application object's loop, forms shown normally and modally, the
// default exception handler and termination.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <QWindow>

#include "GuiTest.h"
#include "TestForms.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/qt/QtControl.h"

using namespace corvelle_test;

namespace {

// TestMain is created first, which makes it the main form. The title set here is the caption that
// the message boxes are expected to show.
class FormTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    Application->SetTitle("Corvelle");
    Application->CreateForm(TestMain);
    Application->CreateForm(TestDialog);
  }
  // Ends the loop soon after it has started.
  static void TerminateSoon() {
    // The timer fires only while events are processed, so this is called before Run or ShowModal,
    // which do not return until something ends them.
    QTimer::singleShot(50, [] { Application->Terminate(); });
  }
};

TEST_F(FormTest, FirstFormIsMainAndNothingShowsWhileCreated) {
  EXPECT_EQ(Application->MainForm(), TestMain);
  EXPECT_FALSE(TestMain->Showing());
  EXPECT_FALSE(TestDialog->Showing());
  EXPECT_EQ(TestMain->Caption(), "Test main");
}

TEST_F(FormTest, ShowHandlerRunsBeforeTheWindowIsVisibleAndItsModalWindowFirst) {
  // Has to exist before Run: ShowModal blocks inside the show handler, so the click on Cancel must
  // come from within the modal loop.
  ModalAnswerer answerer(ClickButton("Cancel"));
  bool visibleInHandler = true;
  TModalResult result = mrNone;
  TestMain->onShow = [&] {
    visibleInHandler = TestMain->Showing();
    // The modal window runs and ends while the main window is still hidden. Only when the handler
    // returns is the main window made visible.
    result = TestDialog->ShowModal();
    Application->Terminate();
  };
  Application->Run();
  EXPECT_FALSE(visibleInHandler);
  EXPECT_EQ(result, mrCancel);
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_EQ(answerer.Seen()[0].caption, "Choose");
  EXPECT_FALSE(answerer.Seen()[0].mainWindowVisible);
  // Terminating from the show handler still places and shows the window.
  EXPECT_TRUE(TestMain->Showing());
  EXPECT_EQ(TestMain->showCount, 1);
}

TEST_F(FormTest, ShowHandlerExceptionIsShownThenTheWindow) {
  ModalAnswerer answerer;
  // The exception must not escape from Run or keep the window from appearing. It is shown in a box
  // first, with a full stop added, and then the window follows.
  TestMain->onShow = [] { throw Exception("Must specify connection string"); };
  TerminateSoon();
  Application->Run();
  ASSERT_EQ(answerer.Seen().size(), 1u);
  const SeenModal& box = answerer.Seen()[0];
  EXPECT_EQ(box.caption, "Corvelle");
  EXPECT_EQ(box.text, "Must specify connection string.");
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
  EXPECT_FALSE(box.mainWindowVisible);
  EXPECT_TRUE(TestMain->Showing());
}

TEST_F(FormTest, HandlerExceptionsGoToTheBoxAndTheLoopGoesOn) {
  ModalAnswerer answerer;
  TestMain->onButton1 = [] { throw EDatabaseError("updtSecondary: no such column"); };
  TestMain->Show();
  QWidget* button = WidgetOf(TestMain->Button1);
  QTimer::singleShot(20, [button] { QTest::mouseClick(button, Qt::LeftButton); });
  // The pause leaves time for the first box to open and be answered; while it is open, the button
  // behind it cannot be clicked. The second click then shows that the loop has survived the first
  // exception.
  QTimer::singleShot(400, [button] { QTest::mouseClick(button, Qt::LeftButton); });
  QTimer::singleShot(800, [] { Application->Terminate(); });
  Application->Run();
  EXPECT_EQ(TestMain->button1Count, 2);
  ASSERT_EQ(answerer.Seen().size(), 2u);
  EXPECT_EQ(answerer.Seen()[1].text, "updtSecondary: no such column.");
  EXPECT_TRUE(answerer.Seen()[1].mainWindowVisible);
}

TEST_F(FormTest, AbortShowsNothing) {
  ModalAnswerer answerer;
  TestMain->onButton1 = [] { throw EAbort("quiet"); };
  TestMain->Show();
  QTest::mouseClick(WidgetOf(TestMain->Button1), Qt::LeftButton);
  // Gives a box the time to appear, so that an empty list means none was shown and not that the
  // test looked too early.
  QTest::qWait(100);
  EXPECT_EQ(TestMain->button1Count, 1);
  EXPECT_TRUE(answerer.Seen().empty());
}

TEST(ExceptionBoxText, AppendsAFullStopAfterBytesAboveIt) {
  // A full stop is added when the last byte is greater than the full stop itself, 2E in hex. "?"
  // is 3F and gets one, while "!" is 21 and does not. The last byte of the accented letter is A9,
  // which counts as greater only if bytes are compared unsigned. An empty message stays empty.
  const std::pair<const char*, const char*> cases[] = {
      {"abc", "abc."},
      {"12", "12."},
      {"why?", "why?."},
      {"key:", "key:."},
      {"end.", "end."},
      {"wow!", "wow!"},
      {"a,", "a,"},
      {"(x)", "(x)"},
      {"'q'", "'q'"},
      {"\"q\"", "\"q\""},
      {"blank ", "blank "},
      {"", ""},
      {"caf\xC3\xA9", "caf\xC3\xA9."},
  };
  for (const auto& [message, shown] : cases) EXPECT_EQ(ExceptionBoxText(message), shown) << message;
}

TEST_F(FormTest, TerminateLetsTheHandlerFinish) {
  bool ranOn = false;
  bool flagAtOnce = true;
  TestMain->onShow = [&] {
    Application->Terminate();
    // Terminate posts a request that takes effect when the loop retrieves it, so code after the
    // call still runs and sees the old state.
    flagAtOnce = Application->Terminated();
    ranOn = true;
  };
  Application->Run();
  EXPECT_FALSE(flagAtOnce);  // posted, not yet retrieved
  EXPECT_TRUE(ranOn);
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(FormTest, TerminateEndsAModalDisplayWithCancel) {
  TerminateSoon();
  // The request arrives in the dialog's own loop, which must end as well, or ShowModal would not
  // return.
  EXPECT_EQ(TestDialog->ShowModal(), mrCancel);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_FALSE(TestDialog->Showing());
}

TEST_F(FormTest, ClosingTheMainWindowTerminates) {
  QTimer::singleShot(50, [] { WidgetOf(TestMain)->close(); });
  Application->Run();
  EXPECT_TRUE(Application->Terminated());
  EXPECT_TRUE(TestMain->Showing());  // stays until shut-down
}

TEST_F(FormTest, ShowModalReturnsAfterCloseAndAfterAButtonsModalResult) {
  struct Case {
    Answer answer;
    TModalResult result;
  };
  Case cases[] = {{ClickButton("Cancel"), mrCancel},  // its handler calls Close
                  {CloseWindow, mrCancel},
                  {ClickButton("Ok"), mrOk}};
  // The same dialog is shown three times, so each round also checks that the one before left it
  // hidden and ready for use.
  for (Case& c : cases) {
    ModalAnswerer answerer(c.answer);
    EXPECT_EQ(TestDialog->ShowModal(), c.result);
    EXPECT_FALSE(TestDialog->Showing());
    EXPECT_FALSE(TestDialog->Modal());
  }
}

TEST_F(FormTest, EscapeAndEnterPressNoButtonThatIsNotStoredAsSo) {
  // Neither key may end the dialog, so a timer does. The result alone would not prove it, since a
  // press of Cancel also gives mrCancel; that the application has terminated shows that the dialog
  // was still open when the timer fired.
  ModalAnswerer answerer([](QWidget* modal) {
    QTest::keyClick(modal, Qt::Key_Escape);
    QTest::keyClick(modal, Qt::Key_Return);
    QTimer::singleShot(100, [] { Application->Terminate(); });
  });
  EXPECT_EQ(TestDialog->ShowModal(), mrCancel);  // ended by termination only
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(FormTest, ClickInCodeRunsTheHandlerOfADisabledButtonTheMouseDoesNot) {
  TestMain->Show();
  TestMain->Button1->SetEnabled(false);
  QTest::mouseClick(WidgetOf(TestMain->Button1), Qt::LeftButton);
  EXPECT_EQ(TestMain->button1Count, 0);
  // Starts as mrNone, so the later check fails if the handler did not run or ran before the form
  // got its result.
  TModalResult seenByHandler = mrNone;
  TestMain->Button1->SetModalResult(mrOk);
  TestMain->onButton1 = [&] { seenByHandler = TestMain->ModalResult(); };
  TestMain->Button1->Click();
  EXPECT_EQ(TestMain->button1Count, 1);
  EXPECT_EQ(TestMain->lastSender, TestMain->Button1);
  EXPECT_EQ(seenByHandler, mrOk);  // set on the form before OnClick
}

TEST_F(FormTest, PlainMessageBox) {
  // The three ways to dismiss the box must work alike, although it has just one button.
  for (Answer answer : {Answer(PressEnter), Answer(PressEscape), Answer(CloseWindow)}) {
    ModalAnswerer answerer(answer);
    ShowMessage("Process Completed.");
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].caption, "Corvelle");
    EXPECT_EQ(answerer.Seen()[0].text, "Process Completed.");
    EXPECT_EQ(answerer.Seen()[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(answerer.Seen()[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_FALSE(answerer.Seen()[0].buttonIcons);
    EXPECT_TRUE(answerer.Seen()[0].centred);
  }
}

TEST_F(FormTest, StartedMaximised) {
  Application->SetShowCommand(SW_SHOWMAXIMIZED);
  TerminateSoon();
  Application->Run();
  EXPECT_EQ(TestMain->WindowState(), wsMaximized);
  // Starting maximised must not run the show handler a second time.
  EXPECT_EQ(TestMain->showCount, 1);
}

// A single frame: no resizing by dragging in the normal state, yet maximising
// fills the screen, and restoring, by the window system or by the program,
// brings back the stored size, fixed again.
TEST_F(FormTest, ASingleFrameMaximisesAndRestoresToItsFixedStoredSize) {
  const QSize stored(451, 97);
  QWidget* window = WidgetOf(TestMain);
  // Waits until the window system's own view of the window, which it reports
  // later, has that size, then takes the state change it reports after it.
  auto settlesAt = [window](QSize size) {
    bool settled = WaitFor([&] {
      return window->size() == size && window->windowHandle()->geometry().size() == size;
    });
    QCoreApplication::processEvents();
    return settled;
  };
  auto fixedAt = [window](QSize size) {
    return window->minimumSize() == size && window->maximumSize() == size;
  };
  TestMain->SetWindowState(wsMaximized);
  TestMain->Show();
  ASSERT_TRUE(WaitFor([&] { return window->isMaximized() && window->width() > stored.width(); }));
  // While maximised, the limits that fix the size have to be lifted, since a maximum of 451 by 97
  // would keep the window from filling the screen. Restoring puts them back.
  EXPECT_FALSE(fixedAt(stored));
  window->showNormal();  // as the title bar's restore button does
  EXPECT_TRUE(settlesAt(stored)) << window->width();
  EXPECT_TRUE(fixedAt(stored));
  EXPECT_EQ(TestMain->WindowState(), wsNormal);
  // The second round goes through the program's own property instead of the window system and must
  // give the same result.
  TestMain->SetWindowState(wsMaximized);
  EXPECT_TRUE(WaitFor([&] { return window->width() > stored.width(); }));
  EXPECT_FALSE(fixedAt(stored));
  TestMain->SetWindowState(wsNormal);
  EXPECT_TRUE(settlesAt(stored)) << window->width();
  EXPECT_TRUE(fixedAt(stored));
}

TEST_F(FormTest, StartedMinimisedShowsOnlyOnTheFirstRestore) {
  Application->SetShowCommand(SW_SHOWMINNOACTIVE);
  // This start value and the next are ones the test does not accept, so a timer or handler that
  // did not run is noticed.
  int shownBeforeRestore = -1;
  TWindowState stateInHandler = wsMinimized;
  TestMain->onShow = [&] { stateInHandler = TestMain->WindowState(); };
  // The timers form a sequence: at 100 ms the count is read and the window restored for the first
  // time, at 300 ms it is minimised and restored again, and at 500 ms the loop ends. The show
  // handler must run at the first restore and not at the second, so the count goes from 0 to 1 and
  // stays there.
  QTimer::singleShot(100, [&] {
    shownBeforeRestore = TestMain->showCount;
    WidgetOf(TestMain)->showNormal();
  });
  QTimer::singleShot(300, [] {
    WidgetOf(TestMain)->showMinimized();  // a later restore shows nothing again
    WidgetOf(TestMain)->showNormal();
  });
  QTimer::singleShot(500, [] { Application->Terminate(); });
  Application->Run();
  EXPECT_EQ(shownBeforeRestore, 0);
  EXPECT_EQ(TestMain->showCount, 1);
  EXPECT_EQ(stateInHandler, wsNormal);
  EXPECT_TRUE(TestMain->Showing());
}

}  // namespace
