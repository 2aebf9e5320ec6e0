/*
 * Checks TTimer against a running Qt event loop. The fixture creates the form TestMain for each of
 * its tests, which then set Timer1, let events run for a while and look at what the form counted.
 * The last test needs no form: it starts a timer on a thread that cannot have one.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <thread>

#include "GuiTest.h"
#include "TestForms.h"

using namespace corvelle_test;

namespace {

class TimerTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    Application->CreateForm(TestMain);
  }
};

TEST_F(TimerTest, StoredTimerIsStoppedWithTheDefaultInterval) {
  EXPECT_FALSE(TestMain->Timer1->Enabled());
  EXPECT_EQ(TestMain->Timer1->Interval(), 1000u);
}

TEST_F(TimerTest, OneEventNoSoonerThanItsIntervalWhenTheHandlerStopsIt) {
  TTimer* timer = TestMain->Timer1;
  timer->SetInterval(150);
  // Still -1 if the handler does not run, which fails the check against 150.
  qint64 firedAfter = -1;
  QElapsedTimer clock;
  TestMain->onTimer = [&] {
    timer->SetEnabled(false);
    firedAfter = clock.elapsed();
  };
  clock.start();
  timer->SetEnabled(true);
  // Long enough for about three more events, so a timer that went on would raise the count.
  QTest::qWait(600);
  EXPECT_EQ(TestMain->timerCount, 1);
  EXPECT_GE(firedAfter, 150);
  EXPECT_EQ(TestMain->lastSender, timer);
}

TEST_F(TimerTest, NoEventAfterEnabledFalse) {
  TTimer* timer = TestMain->Timer1;
  timer->SetInterval(20);
  timer->SetEnabled(true);
  timer->SetEnabled(false);
  QTest::qWait(150);
  EXPECT_EQ(TestMain->timerCount, 0);
}

TEST_F(TimerTest, AnEscapingExceptionIsShownAndEventsGoOn) {
  ModalAnswerer answerer;
  TTimer* timer = TestMain->Timer1;
  timer->SetInterval(30);
  TestMain->onTimer = [&] {
    // Stopped before the throw, which leaves the handler at once; a third event would break the
    // exact counts awaited below.
    if (TestMain->timerCount == 2) timer->SetEnabled(false);
    throw Exception("tick failed");
  };
  timer->SetEnabled(true);
  ASSERT_TRUE(WaitFor([&] { return TestMain->timerCount == 2 && answerer.Seen().size() == 2; }));
  EXPECT_EQ(answerer.Seen()[0].text, "tick failed.");
}

TEST(TimerFailure, NoTimerFromTheToolkitIsOutOfResources) {
  // A thread that Qt did not start has no event dispatcher, so no timers.
  std::string message;
  bool enabledAfter = false;
  std::thread([&] {
    TTimer timer(nullptr);
    timer.SetEnabled(false);
    timer.SetOnTimer([](TObject*) {});
    try {
      timer.SetEnabled(true);
    } catch (const EOutOfResources& e) {
      message = e.Message();
    }
    enabledAfter = timer.Enabled();
  }).join();
  EXPECT_EQ(message, "Not enough timers available");
  // Enabled keeps the value that was set, even though starting the timer threw.
  EXPECT_TRUE(enabledAfter);
}

}  // namespace
