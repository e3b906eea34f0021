// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Clicks that arrive faster than backspace's wait lets them run: the waits
// nest only to their bound, the clicks past it are held back, and every
// click runs once, in the order it came.
#include "ui/window/wait_nesting.h"

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/qt/window_test_support.h"
#include "ui/window/main_window.h"

namespace quorvix::ui {
namespace {

using core::Control;

// A click for each control, all due at once, each on a timer of its own: a
// wait dispatches the next one inside it, as it does with input that arrives
// meanwhile.
template <class Click>
void ClickSoon(QObject& context, const std::vector<Control>& clicks, Click click) {
  for (const Control control : clicks) {
    QTimer::singleShot(1, Qt::PreciseTimer, &context, [click, control] { click(control); });
  }
}

std::string Names(const std::vector<Control>& controls) {
  std::string names;
  for (const Control control : controls)
    names += std::string(core::ControlNameBytes(control)) + " ";
  return names;
}

TEST(WaitNestingTest, ClicksPastTheBoundAreHeldAndEveryOneRunsInArrivalOrder) {
  struct Case {
    const char* name;
    std::vector<Control> clicks;
  };
  std::vector<Control> storm(200, Control::退格);
  std::vector<Control> then_equals(3 * WaitNesting::kMaxDepth, Control::退格);
  then_equals.push_back(Control::等号);
  std::vector<Control> mixed;
  for (int i = 0; i < 5 * WaitNesting::kMaxDepth; ++i) {
    mixed.push_back(i % 3 == 2 ? Control::数字1 : Control::退格);
  }
  mixed.push_back(Control::等号);
  const Case cases[] = {
      {"a storm on backspace", storm},
      {"backspaces, then equals", then_equals},
      {"backspaces and digits, then equals", mixed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QObject context;
    std::vector<Control> ran;
    int32_t deepest = 0;
    WaitNesting* nesting_of_deliver = nullptr;
    WaitNesting nesting(context, [&](const Binding& click) {
      const Control control = *click.control;
      ran.push_back(control);
      // Backspace waits with events, as its procedure does.
      if (control != Control::退格) return;
      deepest = std::max(deepest, nesting_of_deliver->Depth() + 1);
      nesting_of_deliver->Wait(2);
    });
    nesting_of_deliver = &nesting;
    ClickSoon(context, c.clicks, [&nesting](Control control) {
      nesting.Click(*FindBinding(control, Event::kClicked));
    });
    ASSERT_TRUE(testing::ProcessEventsUntil(
        [&] { return ran.size() >= c.clicks.size() && nesting.Depth() == 0; }, 20000))
        << ran.size() << " of " << c.clicks.size() << " ran";
    testing::ProcessEventsFor(20);
    EXPECT_EQ(Names(ran), Names(c.clicks)) << "lost, repeated or out of order";
    EXPECT_EQ(deepest, WaitNesting::kMaxDepth) << "the waits nested too deep, or not to the bound";
    EXPECT_EQ(nesting.Held(), 0U);
  }
}

TEST(WaitNestingTest, AStormOfRealClicksOnBackspaceCutsOncePerClick) {
  MainWindow window;
  window.Run();
  testing::ProcessEventsFor(10);
  constexpr int kClicks = 4 * WaitNesting::kMaxDepth;
  window.Form().SetText(Control::编辑框1, std::string(kClicks + 1, '7'));
  auto* backspace = testing::Find<QPushButton>(window, Control::退格);
  ClickSoon(window, std::vector<Control>(kClicks, Control::退格),
            [backspace](Control) { backspace->click(); });
  // Each click runs its own wait of 100 ms; the held ones come in batches.
  ASSERT_TRUE(testing::ProcessEventsUntil(
      [&] {
        return window.Form().Text(Control::编辑框1).size() <= 1 &&
               MainWindowProbe::Waits(window).Depth() == 0;
      },
      20000))
      << window.Form().Text(Control::编辑框1).size() << " characters left";
  testing::ProcessEventsFor(150);
  EXPECT_EQ(std::string(window.Form().Text(Control::编辑框1).c_str()), "7");
  EXPECT_EQ(MainWindowProbe::Waits(window).Held(), 0U);
}

TEST(WaitNestingTest, ClosingDropsTheHeldClicks) {
  MainWindow window;
  window.Run();
  testing::ProcessEventsFor(10);
  window.Form().SetText(Control::编辑框1, std::string(100, '7'));
  auto* backspace = testing::Find<QPushButton>(window, Control::退格);
  ClickSoon(window, std::vector<Control>(3 * WaitNesting::kMaxDepth, Control::退格),
            [backspace](Control) { backspace->click(); });
  QTimer::singleShot(1, Qt::PreciseTimer, &window, [&window] {
    // Inside the deepest wait: the rest of the clicks are held by now.
    EXPECT_GT(MainWindowProbe::Waits(window).Held(), 0U);
    window.close();
  });
  ASSERT_TRUE(testing::ProcessEventsUntil(
      [&] { return MainWindowProbe::Waits(window).Depth() == 0; }, 5000));
  testing::ProcessEventsFor(300);
  EXPECT_EQ(MainWindowProbe::Waits(window).Held(), 0U);
  // The clicks that ran before the close cut one character each; none after.
  EXPECT_EQ(window.Form().Text(Control::编辑框1).size(),
            static_cast<std::size_t>(100 - WaitNesting::kMaxDepth));
}

}  // namespace
}  // namespace quorvix::ui
