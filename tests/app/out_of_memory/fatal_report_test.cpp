// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The fatal report on screen: the box, what stops under it, the window going
// away after it, the exit code, and allocation failures that reach it.
#include "app/out_of_memory/fatal_report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPushButton>
#include <QString>
#include <cstdio>
#include <string>
#include <thread>

#include "tests/support/memory_form.h"
#include "tests/support/qt/error_box_check.h"
#include "tests/support/qt/window_test_support.h"
#include "text/allocator.h"
#include "text/fatal.h"
#include "ui/window/main_window.h"

namespace quorvix::app {
namespace {

using core::Control;
using testing::Find;
using ui::MainWindow;

// Says when the window it watches is hidden.
class HideWatch final : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) std::fprintf(stderr, "the window went away\n");
    return false;
  }
};

// Before the box is accepted: whether the window is on screen, the timer
// stopped and a click delivers nothing.
void SayWhatTheWindowDoesUnderTheBox(MainWindow& window) {
  Find<QPushButton>(window, Control::数字7)->click();
  const bool silent = window.Form().Text(Control::编辑框1) == "0";
  std::fprintf(stderr, "window %s, timer %s, click %s\n", window.isVisible() ? "shown" : "hidden",
               ui::MainWindowProbe::Ticks(window).Timer()->isActive() ? "ticking" : "stopped",
               silent ? "ignored" : "delivered");
}

// A running window that says when it goes away, watched by the program's
// reporter.
struct ReportedWindow {
  ReportedWindow() {
    window.ShowAndStartDelivery();
    window.installEventFilter(&watch);
    report.Watch(&window);
    text::InstallReporter(&report);
  }
  ~ReportedWindow() { text::InstallReporter(nullptr); }

  MainWindow window;
  HideWatch watch;
  FatalReport report;
};

// Shows the report over a running window, which says what it does under the
// box and when it goes away.
[[noreturn]] void ReportOverRunningWindow(std::string_view message, int32_t code,
                                          const QString& expected_text) {
  ReportedWindow reported;
  MainWindow& window = reported.window;
  QTimer::singleShot(0, [&window] { SayWhatTheWindowDoesUnderTheBox(window); });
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
                "window shown, timer stopped, click ignored\n(.|\n)*error box as expected\n"
                "(.|\n)*the window went away");
  }
}

// More than any address space holds: the standard library asks operator new
// for it, Qt's containers fail it in their own allocation.
constexpr std::size_t kTooManyBytes = std::size_t{1} << 48;

// A form that pads every text it is given to a width no memory holds.
class FormWithoutMemory final : public testing::MemoryForm {
 public:
  void SetText(Control box, std::string_view text) override {
    std::string padded(text);
    padded.resize(kTooManyBytes, ' ');
    MemoryForm::SetText(box, padded);
  }
};

// A keyboard whose key state needs more memory than there is, in a Qt text.
class KeysWithoutMemory final : public core::Keyboard {
 public:
  int32_t GetAsyncKeyState(int32_t) override {
    const QString answer(static_cast<qsizetype>(kTooManyBytes), QChar('0'));
    return static_cast<int32_t>(answer.size());
  }
};

enum class Input { kClick, kTick };

// A click whose procedure fails in the standard library, or a tick of the
// running window whose polling fails in Qt, while the window is registered
// for the report.
[[noreturn]] void FailAllocationIn(Input input, const QString& expected_text) {
  ReportedWindow reported;
  MainWindow& window = reported.window;
  testing::AcceptErrorBoxWhenShown(expected_text);
  if (input == Input::kClick) {
    FormWithoutMemory form;
    ui::MainWindowProbe::SetDeliveryForm(window, &form);
    Find<QPushButton>(window, Control::数字5)->click();
  } else {
    KeysWithoutMemory keys;
    ui::MainWindowProbe::Ticks(window).Start(1);
    window.SetKeyboard(&keys);
    testing::ProcessEventsFor(5000);
  }
  std::fprintf(stderr, "the procedure went on\n");
  std::_Exit(3);
}

TEST(FatalReportDeathTest, AnAllocationFailureInAClickOrATickEndsInTheReport) {
  struct Case {
    const char* name;
    Input input;
    const char* shown;  // UTF-8
  };
  const Case cases[] = {
      {"click, standard library: the size asked for", Input::kClick,
       "运行时出错!\n\n错误信息：分配 281474976710657 字节内存失败!\n"},
      {"tick, Qt: no size", Input::kTick, "运行时出错!\n\n错误信息：分配内存失败!\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(FailAllocationIn(c.input, QString::fromUtf8(c.shown)),
                ::testing::ExitedWithCode(255),
                "error box as expected\n(.|\n)*the window went away");
  }
}

// An allocation of more than any memory holds in a function that may not
// throw: the failure reaches std::terminate.
void AllocateTooMuchWithoutThrowing() noexcept {
  void* volatile memory = ::operator new(kTooManyBytes);
  ::operator delete(memory);
}

// The failure on the thread that shows reports, over a running window, or on
// another thread.
[[noreturn]] void FailAllocationUncaught(bool on_report_thread) {
  ReportUncaughtAllocationFailures();
  ReportedWindow reported;
  testing::AcceptErrorBoxWhenShown(
      QString::fromUtf8("运行时出错!\n\n错误信息：分配 281474976710656 字节内存失败!\n"));
  if (on_report_thread) {
    AllocateTooMuchWithoutThrowing();
  } else {
    std::thread(&AllocateTooMuchWithoutThrowing).join();
  }
  std::fprintf(stderr, "the program went on\n");
  std::_Exit(3);
}

TEST(FatalReportDeathTest, AnUncaughtAllocationFailureEndsInTheReportOnAnyThread) {
  constexpr const char* kLine =
      "quorvix: 运行时出错! 错误信息：分配 281474976710656 字节内存失败!\n";
  using ::testing::AllOf;
  using ::testing::HasSubstr;
  using ::testing::Not;
  // One line either way; the box only where it can be shown.
  EXPECT_EXIT(FailAllocationUncaught(true), ::testing::ExitedWithCode(255),
              AllOf(HasSubstr(kLine), Not(HasSubstr(std::string(kLine) + "quorvix: ")),
                    HasSubstr("error box as expected"), Not(HasSubstr("terminate called"))));
  EXPECT_EXIT(
      FailAllocationUncaught(false), ::testing::ExitedWithCode(255),
      AllOf(HasSubstr(kLine), Not(HasSubstr("error box")), Not(HasSubstr("terminate called"))));
}

}  // namespace
}  // namespace quorvix::app

// Failed allocations are part of these tests: under AddressSanitizer they
// give a null pointer, as without it, rather than ending the program.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }
