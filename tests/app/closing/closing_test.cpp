// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Closing the window while backspace waits with events (by the close box,
// Escape, SIGTERM or SIGINT): the close is taken at once and stops all delivery, backspace still
// finishes after its wait, and only then does the quit request end the program, with exit code 0.
// A second signal while a procedure pauses without events ends the program at once, by that
// signal. Each case runs the whole program in a child process through the window-builder seam of
// start-up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "app/start_up.h"
#include "core/key_catalogue.h"
#include "tests/support/qt/window_test_support.h"
#include "ui/window/main_window.h"

namespace quorvix::testing {
namespace {

using core::Control;

// What the child saw, in order; printed once the program's event loop has
// ended, so that the parent can match it.
std::string g_seen;

void See(const std::string& what) { g_seen += what + "; "; }

// Started as backspace starts: its wait lasts at least 100 ms, close or not.
QElapsedTimer g_since_backspace;

void SeeDisplay(const QString& text) {
  const qint64 waited = g_since_backspace.elapsed();
  See("display " + text.toStdString() +
      (waited >= 100 ? std::string() : " after only " + std::to_string(waited) + " ms"));
}

// Notes the close of the main window when it arrives.
class CloseWatcher final : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close) See("close");
    return false;
  }
};

// Answers Backspace held for one tick only, and asks for the close (through
// close_during) from inside that tick, before backspace starts waiting.
class BackspaceOnce final : public core::Keyboard {
 public:
  int32_t GetAsyncKeyState(int32_t virtual_key) override {
    if (virtual_key != core::KeyOf(core::Control::退格).virtual_key || used_) return 0;
    used_ = true;
    if (close_during) close_during();
    g_since_backspace.start();
    return 1;
  }
  void (*close_during)() = nullptr;

 private:
  bool used_ = false;
};

ui::MainWindow* g_window = nullptr;
BackspaceOnce g_keys;
CloseWatcher g_close_watcher;

// The requests below are queued: they run as the first events that
// backspace's wait dispatches.
void QueueCloseBox() {
  QMetaObject::invokeMethod(
      g_window, [] { g_window->close(); }, Qt::QueuedConnection);
}
void QueueEscape() {
  QMetaObject::invokeMethod(
      g_window, [] { QTest::keyClick(g_window, Qt::Key_Escape); }, Qt::QueuedConnection);
}
// SIGTERM, as at logout, and SIGINT, as from a terminal.
void QueueSigterm() {
  QMetaObject::invokeMethod(
      g_window, [] { std::raise(SIGTERM); }, Qt::QueuedConnection);
}
void QueueSigint() {
  QMetaObject::invokeMethod(
      g_window, [] { std::raise(SIGINT); }, Qt::QueuedConnection);
}
// A click on 数字5 that arrives after the close, still inside the wait.
void QueueLateClick() {
  QMetaObject::invokeMethod(
      g_window, [] { Find<QPushButton>(*g_window, Control::数字5)->click(); },
      Qt::QueuedConnection);
}
void ClickBackspace() {
  g_since_backspace.start();
  QTest::mouseClick(Find<QPushButton>(*g_window, Control::退格), Qt::LeftButton);
}

struct Case {
  const char* name;
  void (*start)();  // starts a backspace on the display "12" and asks for the close
};

const Case* g_case = nullptr;

std::unique_ptr<ui::MainWindow> BuildAndClose() {
  std::unique_ptr<ui::MainWindow> window = app::BuildMainWindow();
  g_window = window.get();
  g_window->installEventFilter(&g_close_watcher);
  QObject::connect(Find<QLineEdit>(*g_window, Control::编辑框1), &QLineEdit::textChanged,
                   &SeeDisplay);
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { See("quit"); });
  QTimer::singleShot(0, g_window, [] {
    if (!QTest::qWaitForWindowActive(g_window)) See("the window never became active");
    g_window->Form().SetText(Control::编辑框1, "12");
    g_seen.clear();
    g_case->start();
  });
  QTimer::singleShot(20000, [] {
    std::fprintf(stderr, "the program did not end; seen: %s\n", g_seen.c_str());
    std::_Exit(3);
  });
  return window;
}

[[noreturn]] void RunProgram(app::WindowBuilder build = &BuildAndClose) {
  static char name[] = "quorvix";
  static char* argv[] = {name, nullptr};
  const int code = app::RunApplication(1, argv, build);
  std::fprintf(stderr, "seen: %s\n", g_seen.c_str());
  std::fflush(stderr);
  std::exit(code);
}

TEST(ClosingDeathTest, DuringBackspacesWaitEndsWithZeroOnceTheWaitIsOver) {
  const Case cases[] = {
      {"close box during a clicked backspace",
       [] {
         QueueCloseBox();
         ClickBackspace();
       }},
      {"close box, then a click, during a clicked backspace",
       [] {
         QueueCloseBox();
         QueueLateClick();
         ClickBackspace();
       }},
      {"SIGTERM during a clicked backspace",
       [] {
         QueueSigterm();
         ClickBackspace();
       }},
      {"SIGINT during a clicked backspace",
       [] {
         QueueSigint();
         ClickBackspace();
       }},
      {"Escape during the backspace of a keyboard tick",
       [] {
         g_keys.close_during = &QueueEscape;
         g_window->SetKeyboard(&g_keys);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_case = &c;
    EXPECT_EXIT(RunProgram(), ::testing::ExitedWithCode(0), "seen: close; display 1; quit; \n");
  }
}

// The two signals sent while the window pauses without events.
int g_first_signal = 0;
int g_second_signal = 0;

// A pause of 2 s without events, as a digit's but longer, during which
// another thread sends the two signals 20 ms apart.
std::unique_ptr<ui::MainWindow> BuildAndSignalTwiceDuringAPause() {
  std::unique_ptr<ui::MainWindow> window = app::BuildMainWindow();
  g_window = window.get();
  QTimer::singleShot(0, g_window, [] {
    if (!QTest::qWaitForWindowActive(g_window)) std::_Exit(4);
    std::thread([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      kill(getpid(), g_first_signal);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      kill(getpid(), g_second_signal);
    }).detach();
    g_window->Form().Delay(2000);
    std::fprintf(stderr, "the pause ended\n");
  });
  return window;
}

TEST(ClosingDeathTest, ASecondSignalDuringABlockingPauseEndsTheProgramAtOnceByIt) {
  struct Signals {
    int first;
    int second;
  };
  for (const Signals& s : {Signals{SIGTERM, SIGTERM}, Signals{SIGTERM, SIGINT},
                           Signals{SIGINT, SIGINT}, Signals{SIGINT, SIGTERM}}) {
    SCOPED_TRACE(std::string(strsignal(s.first)) + ", then " + strsignal(s.second));
    g_first_signal = s.first;
    g_second_signal = s.second;
    // Had the second signal waited for the event loop, the pause would end
    // and the close give exit code 0.
    EXPECT_EXIT(RunProgram(&BuildAndSignalTwiceDuringAPause), ::testing::KilledBySignal(s.second),
                "");
  }
}

}  // namespace
}  // namespace quorvix::testing
