// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two waits on the real window: the character keys' pause holds events
// back; the backspace's wait handles them (a timer fires in it), but input
// that comes meanwhile runs after backspace, in the order it came; and the
// window closed during a wait still ends the event loop, after the wait.
#include "ui/window/waits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <climits>
#include <string>
#include <vector>

#include "core/key_catalogue.h"
#include "tests/support/qt/window_test_support.h"
#include "ui/window/main_window.h"

namespace quorvix::ui {
namespace {

using core::Control;
using testing::Find;

constexpr int32_t kVkNumpad7 = core::KeyOf(Control::数字7).virtual_key;

// Answers for one key, a given number of times.
class PressedKey final : public core::Keyboard {
 public:
  PressedKey(int32_t virtual_key, int times) : virtual_key_(virtual_key), times_(times) {}
  int32_t GetAsyncKeyState(int32_t virtual_key) override {
    if (virtual_key != virtual_key_ || times_ == 0) return 0;
    --times_;
    return 1;
  }

 private:
  int32_t virtual_key_;
  int times_;
};

class WaitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.ShowAndStartDelivery();
    testing::ProcessEventsFor(10);
  }
  std::string Display() { return window_.Form().Text(Control::编辑框1).c_str(); }
  void Click(Control key) { QTest::mouseClick(Find<QPushButton>(window_, key), Qt::LeftButton); }
  // A click that arrives 20 ms from now, through the event queue.
  void ClickSoon(Control key, bool* arrived = nullptr) {
    QTimer::singleShot(20, &window_, [this, key, arrived] {
      Click(key);
      if (arrived != nullptr) *arrived = true;
    });
  }

  MainWindow window_;
};

TEST_F(WaitsTest, CharacterKeyPausesBeforeItActsAndHoldsEventsBack) {
  bool arrived = false;
  ClickSoon(Control::数字3, &arrived);
  QElapsedTimer elapsed;
  elapsed.start();
  Click(Control::数字1);
  EXPECT_GE(elapsed.elapsed(), 100) << "the pause of a character key";
  EXPECT_FALSE(arrived) << "the queued click ran during the pause";
  EXPECT_EQ(Display(), "1");
  ASSERT_TRUE(testing::ProcessEventsUntil([&] { return arrived; }));
  EXPECT_EQ(Display(), "13") << "the queued click runs after the pause";
}

TEST_F(WaitsTest, ClicksDuringBackspacesWaitRunAfterItInTheOrderTheyCame) {
  // On "12", backspace, then the clicks 20 ms apart: the wait takes them in,
  // backspace cuts the 2, and then they run, each once, before the click on
  // backspace is over.
  struct Case {
    std::vector<Control> clicks;
    std::string display;
  };
  const Case cases[] = {
      {{Control::数字3}, "13"},
      {{Control::数字3, Control::数字4}, "134"},
      {{Control::数字3, Control::数字4, Control::数字5}, "1345"},
      {{Control::数字3, Control::退格, Control::数字5}, "15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    window_.Form().SetText(Control::编辑框1, "12");
    int arrived = 0;
    int after = 20;
    for (const Control key : c.clicks) {
      QTimer::singleShot(after, &window_, [this, key, &arrived] {
        Click(key);
        ++arrived;
      });
      after += 20;
    }
    QElapsedTimer elapsed;
    elapsed.start();
    Click(Control::退格);
    EXPECT_GE(elapsed.elapsed(), 100) << "the wait of backspace";
    EXPECT_EQ(arrived, static_cast<int>(c.clicks.size())) << "a click came after the wait";
    EXPECT_EQ(Display(), c.display);
  }
}

TEST_F(WaitsTest, BackspaceWithoutEventsCutsTheLastCharacter) {
  window_.Form().SetText(Control::编辑框1, "12");
  Click(Control::退格);
  EXPECT_EQ(Display(), "1");
  Click(Control::退格);
  EXPECT_EQ(Display(), "");
}

TEST_F(WaitsTest, TickThatFallsDueDuringAProceduresWaitRunsAfterIt) {
  PressedKey keypad_7(kVkNumpad7, 1);
  window_.SetKeyboard(&keypad_7);
  std::string after_wait;
  // A procedure that waits longer than a period of 时钟1, so a tick falls due.
  window_.RunInOrder([&] {
    window_.Form().DelayWithEvents(450);
    after_wait = Display();
  });
  EXPECT_EQ(after_wait, "0") << "the polling ran inside the wait";
  EXPECT_EQ(Display(), "7") << "the tick did not run after the procedure";
  window_.SetKeyboard(nullptr);
}

TEST_F(WaitsTest, DelayWithEventsDispatchesAndDelayDefers) {
  struct Case {
    const char* name;
    void (*wait)(int32_t);
    bool dispatched_inside;
  };
  const Case cases[] = {{"Delay", &Delay, false}, {"DelayWithEvents", &DelayWithEvents, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool fired = false;
    QTimer::singleShot(20, &window_, [&fired] { fired = true; });
    QElapsedTimer elapsed;
    elapsed.start();
    c.wait(100);
    EXPECT_GE(elapsed.elapsed(), 100);
    EXPECT_EQ(fired, c.dispatched_inside);
    ASSERT_TRUE(testing::ProcessEventsUntil([&] { return fired; }));
  }
}

TEST_F(WaitsTest, ZeroOrNegativeReturnsAtOnceDispatchingNothing) {
  for (const int32_t milliseconds : {0, -1, -100, INT_MIN}) {
    SCOPED_TRACE(std::to_string(milliseconds));
    for (void (*wait)(int32_t) : {&Delay, &DelayWithEvents}) {
      bool fired = false;
      QTimer::singleShot(0, &window_, [&fired] { fired = true; });
      QElapsedTimer elapsed;
      elapsed.start();
      wait(milliseconds);
      EXPECT_LT(elapsed.elapsed(), 90) << "a wait of 0 or less took as long as a real one";
      EXPECT_FALSE(fired) << "an event was dispatched";
      ASSERT_TRUE(testing::ProcessEventsUntil([&] { return fired; }));
    }
  }
}

TEST_F(WaitsTest, WindowClosedDuringTheWaitEndsTheLoopAfterTheWait) {
  window_.Form().SetText(Control::编辑框1, "12");
  QTimer::singleShot(0, &window_, [this] { Click(Control::退格); });
  QTimer::singleShot(30, &window_, [this] { window_.close(); });
  // Once the window is closed no click reaches a procedure any more.
  QTimer::singleShot(60, &window_, [this] { Find<QPushButton>(window_, Control::数字5)->click(); });
  // A watchdog: a lost quit request would hang the loop.
  bool watchdog_fired = false;
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    watchdog_fired = true;
    QCoreApplication::exit(1);
  });
  watchdog.start(5000);

  QElapsedTimer elapsed;
  elapsed.start();
  const int code = QApplication::exec();
  EXPECT_FALSE(watchdog_fired) << "the close was lost";
  EXPECT_EQ(code, 0);
  EXPECT_GE(elapsed.elapsed(), 100) << "the loop ended before the wait did";
  EXPECT_EQ(Display(), "1") << "backspace finished after the close, and the click on 数字5 made "
                               "after the close ran nothing";
  EXPECT_FALSE(window_.isVisible());
  EXPECT_FALSE(MainWindowProbe::Ticks(window_).Timer()->isActive());
}

}  // namespace
}  // namespace quorvix::ui
