#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <limits>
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

// Each firing is timed from just before the timer is armed to the first
// thing its handler does, so the measure can only be longer than the real
// wait. A blocking event loop hands the event over well within a millisecond
// at least once in several firings, so even a timer that comes 1 ms early
// shows in the shortest of them.
TEST_F(TimerTest, OneEventNoSoonerThanItsIntervalWhenTheHandlerStopsIt) {
  constexpr unsigned kIntervalMs = 40;
  constexpr int kFirings = 12;
  TTimer* timer = TestMain->Timer1;
  timer->SetInterval(kIntervalMs);
  QElapsedTimer clock;
  QEventLoop loop;
  qint64 firedAfterNs = -1;
  TestMain->onTimer = [&] {
    firedAfterNs = clock.nsecsElapsed();
    timer->SetEnabled(false);
    loop.quit();
  };
  QTimer overdue;
  overdue.setSingleShot(true);
  QObject::connect(&overdue, &QTimer::timeout, &loop, &QEventLoop::quit);
  qint64 shortestNs = std::numeric_limits<qint64>::max();
  for (int firing = 0; firing < kFirings; ++firing) {
    firedAfterNs = -1;
    overdue.start(5000);
    clock.start();
    timer->SetEnabled(true);
    loop.exec();
    overdue.stop();
    ASSERT_GE(firedAfterNs, 0) << "no event within 5 s of arming, firing " << firing;
    shortestNs = std::min(shortestNs, firedAfterNs);
  }
  EXPECT_GE(shortestNs, qint64{kIntervalMs} * 1000000)
      << "fired " << (qint64{kIntervalMs} * 1000000 - shortestNs) / 1000 << " us early";
  QTest::qWait(3 * kIntervalMs);
  EXPECT_EQ(TestMain->timerCount, kFirings);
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
    timer.OnTimer = [](TObject*) {};
    try {
      timer.SetEnabled(true);
    } catch (const EOutOfResources& e) {
      message = e.Message();
    }
    enabledAfter = timer.Enabled();
  }).join();
  EXPECT_EQ(message, "Not enough timers available");
  EXPECT_TRUE(enabledAfter);
}

}  // namespace
