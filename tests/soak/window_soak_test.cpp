// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The random soak on the real window, offscreen: ten thousand events by
// default, and among them bursts of real clicks on 退格 (some twenty
// thousand clicks). The procedures run unchanged on the window's own form;
// only the waits are shortened, to 1 ms, through the form in front of it.
// QUORVIX_WINDOW_SOAK_EVENTS and QUORVIX_SOAK_SEED change the run.
#include <gtest/gtest.h>

#include <QTest>
#include <cstdio>
#include <string>

#include "tests/soak/backspace_bursts.h"
#include "tests/soak/random_user.h"
#include "tests/soak/soak_run.h"
#include "tests/soak/soak_settings.h"
#include "tests/support/qt/window_test_support.h"
#include "ui/tables/layout_table.h"
#include "ui/window/main_window.h"

namespace quorvix::testing {
namespace {

constexpr uint64_t kDefaultSeed = 20261230;
constexpr int64_t kDefaultEvents = 10'000;

// What the form says against what the window shows: the controls of the
// current page shown, those of the other page hidden.
std::string PageLayoutFindings(const ui::MainWindow& window) {
  std::string findings;
  for (const ui::LayoutRecord& record : ui::LayoutTable()) {
    if (record.parent != core::Control::选择夹1) continue;
    const bool shown = Find(window, record.control)->isVisible();
    if (shown != (record.page == window.CurrentPage())) {
      findings += std::string(core::ControlNameBytes(record.control)) +
                  (shown ? " shown" : " hidden") + " on page " +
                  std::to_string(window.CurrentPage()) + "; ";
    }
  }
  return findings;
}

TEST(WindowSoakTest, RandomEventsKeepEveryRuleOnTheWindow) {
  const SoakSettings settings =
      SoakSettingsFromEnvironment("QUORVIX_WINDOW_SOAK_EVENTS", kDefaultSeed, kDefaultEvents);
  ui::MainWindow window;
  window.ShowAndStartDelivery();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  SoakForm form(window.Form(), 1);
  RandomUser user(form, settings.seed);
  BackspaceBursts bursts(window, settings.seed, 1);
  RunSoak("window soak", user, settings,
          [&] { return PageLayoutFindings(window) + bursts.MaybeBurst(); });
  std::printf("window soak: %lld clicks on 退格 in %lld bursts\n",
              static_cast<long long>(bursts.clicks()), static_cast<long long>(bursts.bursts()));
  if (settings.events >= kDefaultEvents) {
    EXPECT_GT(bursts.clicks(), settings.events) << "few clicks in bursts";
  }
}

}  // namespace
}  // namespace quorvix::testing
