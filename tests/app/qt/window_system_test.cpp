// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The line a start-up without a window system prints, from what Qt said
// before it gave up: what is missing and how to fix it; and a thread that
// Qt cannot start ends the program with its line, while every other
// message goes where it went before.
#include "app/qt/window_system.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdlib>
#include <string>
#include <vector>

namespace quorvix::app {
namespace {

// Passed to each case below as Qt's closing message, and two parts of it show up in expected
// lines. The unknown-plugin case repeats the list after "are: " without its final full stop, and
// the two "anything else" cases quote the text before the blank line in brackets. A change of
// wording here has to be carried over to those lines.
const char kFatal[] =
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: "
    "minimal, offscreen, xcb, wayland.\n";

TEST(WindowSystemFailureLineTest, NamesWhatIsMissingAndHowToFixIt) {
  // The platform and the two display names are handed over as arguments, so a case describes an
  // environment without setting variables in the test process. An empty string stands for a name
  // that was not given.
  struct Case {
    const char* name;
    std::vector<QString> messages;
    const char* platform;
    const char* display;
    const char* wayland_display;
    const char* line;
  };
  // What Qt said decides the line before the names do: the first case gives no platform, yet
  // "could not connect to display" is enough for the DISPLAY advice, and the unknown plugin is
  // reported although display :0 is named. With no messages the line falls back to quoting kFatal.
  // An empty platform then reads "of this desktop" and drops the advice to unset QT_QPA_PLATFORM,
  // as nothing was set.
  const Case cases[] = {
      {"no display",
       {QStringLiteral("could not connect to display "),
        QStringLiteral("Could not load the Qt platform plugin \"xcb\" in \"\" even though it was "
                       "found.")},
       "",
       "",
       "",
       "cannot open the display: DISPLAY is not set; set DISPLAY or run under a desktop session"},
      {"a display with no server",
       {QStringLiteral("could not connect to display :4711")},
       "xcb",
       ":4711",
       "",
       "cannot open the display :4711: no X server answers there; set DISPLAY to a running X "
       "server or run under a desktop session"},
      {"an unknown platform plugin",
       {QStringLiteral("Could not find the Qt platform plugin \"bogus\" in \"\"")},
       "bogus",
       ":0",
       "",
       "no window system \"bogus\" is installed (QT_QPA_PLATFORM): unset QT_QPA_PLATFORM or set "
       "it to one of minimal, offscreen, xcb, wayland"},
      {"no Wayland compositor",
       {QStringLiteral("Failed to create wl_display (No such file or directory)")},
       "wayland",
       "",
       "wayland-0",
       "cannot connect to the Wayland compositor wayland-0; set WAYLAND_DISPLAY to a running one, "
       "or run under a desktop session"},
      {"anything else",
       {},
       "eglfs",
       "",
       "",
       "cannot start the window system eglfs (This application failed to start because no Qt "
       "platform plugin could be initialized. Reinstalling the application may fix this "
       "problem.); unset QT_QPA_PLATFORM and run under a desktop session"},
      {"anything else, on the desktop's own",
       {},
       "",
       ":0",
       "",
       "cannot start the window system of this desktop (This application failed to start because "
       "no Qt platform plugin could be initialized. Reinstalling the application may fix this "
       "problem.); run under a desktop session"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Compares the whole text, so a stray newline or a program name in front would fail. The check
    // is not fatal: the remaining cases still run, each under its traced name.
    EXPECT_EQ(WindowSystemFailureLine(c.messages, QString::fromUtf8(kFatal),
                                      QString::fromUtf8(c.platform), QString::fromUtf8(c.display),
                                      QString::fromUtf8(c.wayland_display))
                  .toStdString(),
              c.line);
  }
}

TEST(WindowSystemFailureLineTest, AWindowSystemWithNoScreenNamesTheDeviceItCouldNotOpen) {
  struct Case {
    const char* name;
    std::vector<QString> messages;
    const char* line;
  };
  // The quoted reason is the message that tells most, not the first or the last. Of the four in
  // the first case it is the second: the font notice before it, the "Failed to initialize screen"
  // summary and the colour depth notice after it are passed over. The summary is quoted when it
  // stands alone, and "it found none" replaces an empty list.
  const Case cases[] = {
      {"no framebuffer device found",
       {QStringLiteral(
            "Populating font family aliases took 120 ms. Replace uses of missing font family"),
        QStringLiteral("Unable to figure out framebuffer device. Specify it manually."),
        QStringLiteral("linuxfb: Failed to initialize screen"),
        QStringLiteral("no screens available, assuming 24-bit color")},
       "the window system linuxfb has no screen to show the window on (Unable to figure out "
       "framebuffer device. Specify it manually.); give it a device it can open, or unset "
       "QT_QPA_PLATFORM and run under a desktop session"},
      {"the framebuffer named cannot be opened",
       {QStringLiteral("Failed to open framebuffer /dev/fb3 (No such file or directory)"),
        QStringLiteral("linuxfb: Failed to initialize screen")},
       "the window system linuxfb has no screen to show the window on (Failed to open "
       "framebuffer /dev/fb3 (No such file or directory)); give it a device it can open, or "
       "unset QT_QPA_PLATFORM and run under a desktop session"},
      {"only the summary",
       {QStringLiteral("linuxfb: Failed to initialize screen")},
       "the window system linuxfb has no screen to show the window on (linuxfb: Failed to "
       "initialize screen); give it a device it can open, or unset QT_QPA_PLATFORM and run "
       "under a desktop session"},
      {"nothing said",
       {},
       "the window system linuxfb has no screen to show the window on (it found none); give it a "
       "device it can open, or unset QT_QPA_PLATFORM and run under a desktop session"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NoScreenLine(c.messages, QStringLiteral("linuxfb")).toStdString(), c.line);
  }
}

// What Qt says when pthread_create fails (qErrnoWarning adds the cause).
constexpr char kThreadCreationError[] =
    "QThread::start: Thread creation error (Resource temporarily unavailable)";

// Global because a Qt message handler is a plain function pointer and cannot carry an object of
// its own.
QStringList g_seen;

void Collect(QtMsgType, const QMessageLogContext&, const QString& text) { g_seen.append(text); }

TEST(ThreadFailureReportDeathTest, AThreadQtCannotStartEndsTheProgramWithItsLine) {
  // The statement runs in a child process, so ending the program leaves the test runner alive. If
  // the warning were let through, the child would leave with 0 and the expected 255 would not
  // match. The brackets are escaped because the text is a regular expression, and the closing $
  // allows nothing after the line.
  EXPECT_EXIT(
      {
        const ThreadFailureReport report;
        qWarning("%s", kThreadCreationError);
        std::_Exit(0);  // not reached when the report ends the program
      },
      ::testing::ExitedWithCode(255),
      "quorvix: cannot start a thread: too little address space \\(ulimit -v\\) or too many "
      "processes \\(ulimit -u\\); raise the limit\n$");
}

TEST(ThreadFailureReportTest, OtherMessagesGoOnToThePreviousHandlerWhichComesBackAfter) {
  g_seen.clear();
  // Has to come before the report is made, so that Collect is the previous handler the report
  // passes messages on to.
  const QtMessageHandler before = qInstallMessageHandler(&Collect);
  {
    const ThreadFailureReport report;
    // Shares the "QThread::start: " opening with the real failure, so a match on that prefix alone
    // would end the test here.
    qWarning("QThread::start: something else");
    qInfo("an unrelated line");
  }
  // With the report gone, the same words end nothing.
  qWarning("%s", kThreadCreationError);
  // Put back before the comparison, so that messages from later tests do not land in g_seen.
  qInstallMessageHandler(before);
  // The first two entries came through the report, the third straight to Collect after the inner
  // block ended. Exact equality also shows that each arrived once and in order.
  EXPECT_EQ(g_seen, QStringList({QStringLiteral("QThread::start: something else"),
                                 QStringLiteral("an unrelated line"),
                                 QString::fromLatin1(kThreadCreationError)}));
}

}  // namespace
}  // namespace quorvix::app
