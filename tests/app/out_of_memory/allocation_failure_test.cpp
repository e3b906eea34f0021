// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An allocation that fails inside a key procedure of the running program: the
// error box names the bytes asked for, nothing of the calculator runs while it
// is up, and the program ends with -1 once it is accepted. Each case runs the
// whole program in a child process through the window-builder seam.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/start_up.h"
#include "tests/support/form_snapshot.h"
#include "tests/support/qt/error_box_check.h"
#include "tests/support/qt/window_test_support.h"
#include "text/allocator.h"
#include "text/fatal.h"
#include "ui/tables/layout_table.h"
#include "ui/window/main_window.h"

namespace quorvix::testing {
namespace {

using core::Control;

void Say(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
}

// A reporter whose allocation fails once, noting what was asked, and which
// then puts the program's own reporter back: the next allocation succeeds
// again, so that only a procedure that really runs can be seen, and the report
// is the program's.
std::size_t g_bytes_asked = 0;
class FailingOnce final : public text::Reporter {
 public:
  void* RawAllocate(std::size_t bytes) override {
    g_bytes_asked = bytes;
    text::InstallReporter(program_);
    return nullptr;
  }
  void Report(const std::string& full_message) override { program_->Report(full_message); }
  void Arm() {
    program_ = &text::InstalledReporter();
    text::InstallReporter(this);
  }

 private:
  text::Reporter* program_ = nullptr;
};
FailingOnce g_failing_once;

// A keyboard on which, once armed, every key is held; it counts the ticks
// that ask it.
class CountingKeys final : public core::Keyboard {
 public:
  int32_t GetAsyncKeyState(int32_t) override {
    ++queries;
    return held ? 1 : 0;
  }
  int queries = 0;
  bool held = false;
};

// How a case makes a text allocate: each reads or writes a display of more
// bytes than a text keeps in place.
struct Case {
  const char* name;
  Control key;  // clicked once the allocator fails
};

const Case* g_case = nullptr;
CountingKeys g_keys;

// While the box is up: every enabled key clicked, every key held for five
// ticks. Says whether anything of the calculator ran, then lets the box check
// accept it.
void PressEverythingWhileTheBoxIsUp(ui::MainWindow& window, int attempts_left = 250) {
  QTimer::singleShot(20, [&window, attempts_left] {
    if (ShownMessageBox() == nullptr) {
      if (attempts_left > 0) PressEverythingWhileTheBoxIsUp(window, attempts_left - 1);
      return;
    }
    const FormSnapshot before = TakeSnapshot(window.Form());
    g_keys.queries = 0;
    g_keys.held = true;
    for (const ui::LayoutRecord& record : ui::LayoutTable()) {
      if (auto* button = Find<QPushButton>(window, record.control); button && button->isEnabled()) {
        button->click();
      }
    }
    ProcessEventsFor(5 * ui::kTimerPeriodMs);
    const std::string changes = UnexpectedChanges(before, TakeSnapshot(window.Form()), 0);
    Say("while the box was up: " + std::to_string(g_keys.queries) + " ticks, " +
        (changes.empty() ? std::string("no change") : "changed " + changes));
    const std::string asked = std::to_string(g_bytes_asked);
    AcceptErrorBoxWhenShown(QStringLiteral("运行时出错!\n\n错误信息：分配 ") +
                            QString::fromStdString(asked) + QStringLiteral(" 字节内存失败!\n"));
  });
}

std::unique_ptr<ui::MainWindow> BuildAndFailInAKey() {
  std::unique_ptr<ui::MainWindow> window = app::BuildMainWindow();
  ui::MainWindow* shown = window.get();
  QTimer::singleShot(0, shown, [shown] {
    if (!QTest::qWaitForWindowActive(shown)) Say("the window never became active");
    shown->SetKeyboard(&g_keys);
    ProcessEventsFor(2 * ui::kTimerPeriodMs);
    Say("ticks before the failure: " + std::string(g_keys.queries > 0 ? "yes" : "none"));
    // Twenty bytes: a display text of that length lives on the heap.
    shown->Form().SetText(Control::编辑框1, "12345678901234567890");
    shown->Form().SetText(Control::编辑框2, "12345678901234567890");
    shown->Form().SetSelectedIndex(0);
    PressEverythingWhileTheBoxIsUp(*shown);
    g_failing_once.Arm();
    QTest::mouseClick(Find<QPushButton>(*shown, g_case->key), Qt::LeftButton);
    Say("the key procedure went on after the failure");
  });
  QTimer::singleShot(20000, [] {
    Say("the program did not end");
    std::_Exit(3);
  });
  return window;
}

[[noreturn]] void RunProgram() {
  static char name[] = "quorvix";
  static char* argv[] = {name, nullptr};
  std::exit(app::RunApplication(1, argv, &BuildAndFailInAKey));
}

TEST(AllocationFailureDeathTest, ShowsTheBytesAskedForAndEndsWithMinusOneWithNothingRunAfter) {
  const Case cases[] = {
      {"a digit key reads the display", Control::数字5},
      {"the decimal point key reads the display", Control::小数点},
      {"the operator key copies the display", Control::加号},
      {"equals reads both operands", Control::等号},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_case = &c;
    EXPECT_EXIT(RunProgram(), ::testing::ExitedWithCode(255),
                "ticks before the failure: yes\n(.|\n)*while the box was up: 0 ticks, no change\n"
                "(.|\n)*error box as expected");
  }
}

// An allocation that fails in an event handler outside any procedure: in a
// timer's, or while the window paints.
constexpr std::size_t kBytesOutsideAProcedure = 4321;

class FailingPaint final : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && armed)
      throw text::AllocationFailure(kBytesOutsideAProcedure);
    return false;
  }
  bool armed = false;
};

bool g_fail_in_paint = false;

std::unique_ptr<ui::MainWindow> BuildAndFailOutsideAProcedure() {
  std::unique_ptr<ui::MainWindow> window = app::BuildMainWindow();
  ui::MainWindow* shown = window.get();
  QTimer::singleShot(0, shown, [shown] {
    if (!QTest::qWaitForWindowExposed(shown)) Say("the window was never exposed");
    AcceptErrorBoxWhenShown(QStringLiteral("运行时出错!\n\n错误信息：分配 4321 字节内存失败!\n"));
    if (g_fail_in_paint) {
      auto* paint = new FailingPaint;
      paint->armed = true;
      Find<QPushButton>(*shown, Control::数字7)->installEventFilter(paint);
      Find<QPushButton>(*shown, Control::数字7)->repaint();
    } else {
      QTimer::singleShot(0, [] { throw text::AllocationFailure(kBytesOutsideAProcedure); });
    }
  });
  QTimer::singleShot(20000, [] {
    Say("the program did not end");
    std::_Exit(3);
  });
  return window;
}

[[noreturn]] void RunProgramFailingOutsideAProcedure(bool in_paint) {
  static char name[] = "quorvix";
  static char* argv[] = {name, nullptr};
  g_fail_in_paint = in_paint;
  std::exit(app::RunApplication(1, argv, &BuildAndFailOutsideAProcedure));
}

TEST(AllocationFailureDeathTest, OutsideAProcedureEndsInTheReportAndItsLine) {
  for (const bool in_paint : {false, true}) {
    SCOPED_TRACE(in_paint ? "while painting" : "in a timer");
    EXPECT_EXIT(
        RunProgramFailingOutsideAProcedure(in_paint), ::testing::ExitedWithCode(255),
        "quorvix: 运行时出错! 错误信息：分配 4321 字节内存失败!\n(.|\n)*error box as expected");
  }
}

}  // namespace
}  // namespace quorvix::testing
