// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program from start-up to its exit code, each run in a child process
// through the window-builder seam of RunApplication.
#include "app/start_up.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/qt/error_box_check.h"
#include "tests/support/qt/window_test_support.h"
#include "ui/window/main_window.h"

namespace quorvix::app {
namespace {

using core::Control;
using testing::Find;
using ui::MainWindow;

// EXPECT_EXIT matches its pattern against the child's stderr, so this is how a scenario reports
// its findings. The flush gets the line out even when std::_Exit follows, which need not flush
// streams.
void Say(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
}

// What a child does once the window is up; set before the child starts.
void (*g_scenario)(MainWindow& window) = nullptr;

// Builds the real window and plays the scenario on it once it is shown and
// active. A child that hangs ends itself with code 3 and says so.
std::unique_ptr<MainWindow> BuildAndPlay() {
  std::unique_ptr<MainWindow> window = BuildMainWindow();
  // Ownership leaves with the return value, so the timer below keeps a plain pointer to the
  // window.
  MainWindow* shown = window.get();
  // A zero timer fires once the event loop runs, which is after this function has handed the
  // window over. With the window as its context, the call is dropped if the window is destroyed
  // first.
  QTimer::singleShot(0, shown, [shown] {
    if (!QTest::qWaitForWindowActive(shown)) Say("the window never became active");
    g_scenario(*shown);
  });
  // Code 3 matches none of the exit codes that the tests expect, so a hang fails the test. The
  // timer also fires inside a nested event loop, for instance while a dialog is open.
  QTimer::singleShot(10000, [] {
    Say("the program did not end");
    std::_Exit(3);
  });
  return window;
}

std::unique_ptr<MainWindow> FailToBuild() {
  // This has to be arranged before the null is returned, since the error box comes up in answer to
  // that null and nothing here runs again.
  testing::AcceptErrorBoxWhenShown(QStringLiteral("运行时出错!\n\n错误信息：载入启动窗口失败\n"));
  return nullptr;
}

// Ending through std::exit turns the result of RunApplication into the child's exit status, which
// EXPECT_EXIT checks; a statement that returned would fail the death test.
[[noreturn]] void RunProgram(std::initializer_list<const char*> arguments, WindowBuilder build) {
  // argv needs writable characters, hence the copies. The vector is filled before any pointer is
  // taken, because growing it later could move the strings.
  std::vector<std::string> storage(arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : storage) argv.push_back(argument.data());
  // By convention argv ends with a null that argc does not count: for {"quorvix"} argc is 1 and
  // the vector holds 2 entries.
  argv.push_back(nullptr);
  std::exit(RunApplication(static_cast<int>(storage.size()), argv.data(), build));
}

// The click is handled before this returns, including any wait inside the key's handler, so a
// scenario can read the result on its next line.
void Click(MainWindow& window, Control key) {
  QTest::mouseClick(Find<QPushButton>(window, key), Qt::LeftButton);
}

TEST(StartUpDeathTest, WindowThatCannotBeBuiltIsAFatalReport) {
  EXPECT_EXIT(RunProgram({"quorvix"}, &FailToBuild), ::testing::ExitedWithCode(255),
              "error box as expected");
}

TEST(StartUpDeathTest, ShowsTheInitialStateCentredAndRunning) {
  g_scenario = [](MainWindow& window) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // 244 x 278 is the size with the frame, which matches pos(), since that includes the frame
    // too. On a screen of 800 x 600 this gives (278, 161).
    const QPoint centred((screen.width() - 244) / 2, (screen.height() - 278) / 2);
    const bool initial =
        window.Form().Text(Control::编辑框1) == "0" &&
        window.Form().Text(Control::编辑框2) == "0" && window.Form().Text(Control::编辑框4) == "" &&
        window.Form().Text(Control::编辑框3) == "10" && window.Form().SelectedIndex() == -1 &&
        window.CurrentPage() == 0 && window.Form().Caption() == "Quorvix";
    // 时钟1 rests while no key is down; a keypad press arms it.
    QTest::keyPress(window.windowHandle(), Qt::Key_5, Qt::KeypadModifier);
    const bool ticking = ui::MainWindowProbe::Ticks(window).Timer()->isActive();
    Say(std::string("shown ") + (window.isVisible() ? "yes" : "no") + ", centred " +
        (window.pos() == centred ? "yes" : "no") + ", initial state " + (initial ? "yes" : "no") +
        ", delivering " + (ui::MainWindowProbe::Delivering(window) ? "yes" : "no") + ", ticking " +
        (ticking ? "yes" : "no"));
    window.close();
  };
  EXPECT_EXIT(RunProgram({"quorvix"}, &BuildAndPlay), ::testing::ExitedWithCode(0),
              "shown yes, centred yes, initial state yes, delivering yes, ticking yes");
}

TEST(StartUpDeathTest, CommandLineArgumentsHaveNoEffect) {
  g_scenario = [](MainWindow& window) {
    const QString style = QApplication::style()->name();
    // One argument means that Qt was given the program name alone. The other values show that
    // options Qt would normally obey, such as -platform and -reverse, did not reach it.
    Say("platform " + QGuiApplication::platformName().toStdString() + ", arguments " +
        std::to_string(QCoreApplication::arguments().size()) + ", direction " +
        (QGuiApplication::layoutDirection() == Qt::LeftToRight ? "ltr" : "rtl") + ", style " +
        (style.compare(QStringLiteral("windows"), Qt::CaseInsensitive) == 0 ? "taken" : "ignored") +
        ", title " + window.windowTitle().toStdString() + ", size " +
        std::to_string(window.width()) + "x" + std::to_string(window.height()));
    window.close();
  };
  EXPECT_EXIT(RunProgram({"quorvix", "-style", "windows", "-platform", "minimal", "-reverse",
                          "-title", "other", "--help", "12"},
                         &BuildAndPlay),
              ::testing::ExitedWithCode(0),
              "platform offscreen, arguments 1, direction ltr, style ignored, title Quorvix, "
              "size 240x274");  // 244 x 278 with the offscreen platform's 2-pixel frame
}

TEST(StartUpDeathTest, FloatingPointRoundsToNearestWithNothingTrapping) {
  g_scenario = [](MainWindow& window) {
    // volatile keeps the compiler from working out the divisions at build time; they have to run
    // under the settings being tested.
    volatile double zero = 0.0;
    const double infinity = 1.0 / zero;  // would trap if the exception were unmasked
    const double nan = zero / zero;
    Say(std::string("rounding ") + (std::fegetround() == FE_TONEAREST ? "nearest" : "other") +
        ", traps " + std::to_string(fegetexcept()) + ", 1/0 " +
        (infinity > 1e308 ? "inf" : "finite") + ", 0/0 " + (nan != nan ? "nan" : "number"));
    window.close();
  };
  // Start from the opposite: upward rounding and trapping exceptions.
  std::fesetround(FE_UPWARD);
  // The comma expression switches trapping on in the child only. The upward rounding is set in the
  // parent and inherited, which is why it is put back afterwards for later tests.
  EXPECT_EXIT((feenableexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW),
               RunProgram({"quorvix"}, &BuildAndPlay)),
              ::testing::ExitedWithCode(0), "rounding nearest, traps 0, 1/0 inf, 0/0 nan");
  std::fesetround(FE_TONEAREST);
}

TEST(StartUpDeathTest, ClosingEndsWithZeroAlsoInTheMiddleOfAnEntry) {
  struct Case {
    const char* name;
    // A plain function pointer, like g_scenario, so the lambdas in the table cannot capture
    // anything.
    void (*scenario)(MainWindow&);
    // An empty pattern matches any output, so those rows check the exit code alone.
    const char* said;  // what the child says on the way
  };
  const Case cases[] = {
      {"close box at start", [](MainWindow& window) { window.close(); }, ""},
      {"Escape at start", [](MainWindow& window) { QTest::keyClick(&window, Qt::Key_Escape); }, ""},
      {"Escape after 1, 2",
       [](MainWindow& window) {
         Click(window, Control::数字1);
         Click(window, Control::数字2);
         // The display is reported before Escape is sent, because that key closes the window.
         Say(std::string("display ") + window.Form().Text(Control::编辑框1).c_str());
         QTest::keyClick(Find(window, Control::数字2), Qt::Key_Escape);
       },
       "display 12"},
      {"close box during the wait of backspace",
       [](MainWindow& window) {
         window.Form().SetText(Control::编辑框1, "12");
         // The timer has to start before the click, which does not return until the wait of
         // backspace is over. The window closes during that wait, and the handler must still
         // finish: 12 becomes 1.
         QTimer::singleShot(30, &window, [&window] { window.close(); });
         Click(window, Control::退格);
         Say(std::string("display ") + window.Form().Text(Control::编辑框1).c_str() + " after");
       },
       "display 1 after"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_scenario = c.scenario;
    EXPECT_EXIT(RunProgram({"quorvix"}, &BuildAndPlay), ::testing::ExitedWithCode(0), c.said);
  }
}

// Qt hands the desktop file name to a Wayland compositor as the window's
// app_id; it must name the menu entry org.quorvix.Quorvix.desktop.
TEST(StartUpDeathTest, TellsQtTheApplicationIdOfItsMenuEntry) {
  g_scenario = [](MainWindow& window) {
    Say("desktop file name " + QGuiApplication::desktopFileName().toStdString());
    window.close();
  };
  // The newline pins the end of the name, so a name that still carried the .desktop suffix would
  // not match.
  EXPECT_EXIT(RunProgram({"quorvix"}, &BuildAndPlay), ::testing::ExitedWithCode(0),
              "desktop file name org.quorvix.Quorvix\n");
}

}  // namespace
}  // namespace quorvix::app
