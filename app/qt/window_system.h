// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt coming up and running: its messages held while the window system starts
// and one line in place of its abort when it cannot, one line for a thread it
// cannot start later, and the font configuration read meanwhile on a thread
// of its own. The lines' causes are in docs/behaviour.md.
#pragma once

#include <pthread.h>

#include <QString>
#include <QtGlobal>
#include <vector>

namespace quorvix::app {

// Lives while the QApplication is made. Qt's messages meanwhile are held;
// should Qt give up (it would abort), one line goes to standard error saying
// what is missing and how to fix it, and the program ends with exit code -1.
// Otherwise the held messages go on to the previous handler when it goes.
class WindowSystemFailureReport {
 public:
  WindowSystemFailureReport();
  ~WindowSystemFailureReport();
  WindowSystemFailureReport(const WindowSystemFailureReport&) = delete;
  WindowSystemFailureReport& operator=(const WindowSystemFailureReport&) = delete;

  // Once the QApplication is made: a window system with no screen to show a
  // window on (a framebuffer or EGL device it could not open) would abort at
  // the first window; instead one line says why, and the program ends with -1.
  void RequireScreen() const;

  // Ends the program with line on standard error and exit code -1, as for a
  // window system that cannot be reached; Qt's messages meanwhile are dropped.
  [[noreturn]] void End(const QString& line) const;
};

// The line for a failure, from Qt's messages so far and its fatal one, and
// the environment variables that choose the window system (empty when
// unset). Without the "quorvix: " prefix and the line break.
QString WindowSystemFailureLine(const std::vector<QString>& messages, const QString& fatal,
                                const QString& platform, const QString& display,
                                const QString& wayland_display);

// The line for a window system that came up with no screen, from Qt's
// messages meanwhile (the first names the cause) and the platform's name.
// Without the "quorvix: " prefix and the line break.
QString NoScreenLine(const std::vector<QString>& messages, const QString& platform);

// While it lives, a thread that Qt fails to start ends the program with one
// line on standard error and exit code -1: work handed to it would never run
// (a paint split across a pool thread waits for it for ever). Every other
// message goes on to the handler installed before. One at a time per
// process; make it after the QApplication.
class ThreadFailureReport {
 public:
  ThreadFailureReport();
  ~ThreadFailureReport();
  ThreadFailureReport(const ThreadFailureReport&) = delete;
  ThreadFailureReport& operator=(const ThreadFailureReport&) = delete;
};

// Reads the system's font configuration on a thread of its own, with a stack
// of kThreadStackBytes, while the application object connects to the display
// (docs/performance.md). Wait() returns once it is read; call it before the
// first font is used. When no thread can be started, Wait() reads it itself.
class FontConfigurationReader {
 public:
  FontConfigurationReader();
  ~FontConfigurationReader();
  FontConfigurationReader(const FontConfigurationReader&) = delete;
  FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

  void Wait();

 private:
  pthread_t reader_{};
  bool started_ = false;
  bool read_ = false;
};

}  // namespace quorvix::app
