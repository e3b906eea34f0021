// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The fatal report on screen: the box, what stops before it, and the exit code.
#include "ui/fatal_report.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <cstdio>
#include <string>

#include "tests/ui/error_box_check.h"
#include "tests/ui/window_test_support.h"
#include "text/fatal.h"
#include "ui/main_window.h"

namespace quorvix::ui {
namespace {

using core::Control;
using testing::Find;

// Shows the report over a running window; before the box is accepted, checks
// that the window is hidden, the timer stopped and a click delivers nothing.
[[noreturn]] void ReportOverRunningWindow(std::string_view message, int32_t code,
                                          const QString& expected_text) {
  MainWindow window;
  window.Run();
  SetFatalReportWindow(&window);
  text::SetReporter(&ShowFatalReport);
  QTimer::singleShot(0, [&window] {
    Find<QPushButton>(window, Control::数字7)->click();
    const bool silent = window.form().Text(Control::编辑框1) == "0";
    std::fprintf(stderr, "window %s, timer %s, click %s\n", window.isVisible() ? "shown" : "hidden",
                 window.Timer()->isActive() ? "ticking" : "stopped",
                 silent ? "ignored" : "delivered");
  });
  testing::AcceptErrorBoxWhenShown(expected_text);
  text::ReportRuntimeError(message, code);
}

TEST(FatalReportDeathTest, ShowsTheMessageInTheErrorBoxAndExitsWithMinusOne) {
  struct Case {
    const char* name;
    std::string_view message;  // GBK
    int32_t code;
    const char* shown;  // UTF-8, as the box shows it
  };
  const Case cases[] = {
      {"code 0, no message", "", 0, "运行时出错!\n\n"},
      {"code 0, a message", text::kCannotTakeRemainderOfZero, 0,
       "运行时出错!\n\n错误信息：不能求余数于零\n"},
      {"code and message", "\xD4\xD8\xC8\xEB", 7, "运行时出错!\n\n错误代码：7\n\n错误信息：载入\n"},
      {"negative code, no message", "", -5, "运行时出错!\n\n错误代码：-5\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(ReportOverRunningWindow(c.message, c.code, QString::fromUtf8(c.shown)),
                ::testing::ExitedWithCode(255),
                "window hidden, timer stopped, click ignored\n(.|\n)*error box as expected");
  }
}

}  // namespace
}  // namespace quorvix::ui
