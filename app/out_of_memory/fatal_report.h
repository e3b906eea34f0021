// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The fatal report on screen, the modal box "错误" that ends the program, and
// the ways a failed allocation reaches it from outside an input: any event's
// handler and std::terminate. operator_new.cpp names the bytes it asked for.
#pragma once

#include <QApplication>
#include <QPointer>
#include <string>

#include "text/fatal.h"

namespace quorvix::ui {
class MainWindow;
}  // namespace quorvix::ui

namespace quorvix::app {

// The program's reporter, which start-up installs. A report stops all
// delivery of the window, which stays on screen, shows the full message (GBK
// bytes) in a modal message box without an owner (caption "错误", error icon,
// one OK button) and, once the box is closed, hides the window and ends the
// program with exit code -1. Before the box, the box's text goes to standard
// error as one line. A report made while one is shown ends the program at
// once. Needs the QApplication.
class FatalReport final : public text::Reporter {
 public:
  // The window that a report stops and hides; nullptr for none (before it
  // is built).
  void Watch(ui::MainWindow* window);

  [[noreturn]] void Report(const std::string& full_message) override;

 private:
  QPointer<ui::MainWindow> window_;
  bool reporting_ = false;
};

// A QApplication whose event delivery turns an allocation that fails in any
// event's handler, ours or Qt's (painting, a layout), into the fatal report,
// before the exception could unwind into Qt's event loop, which does not
// expect one.
class Application final : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override;
};

// Makes the calling thread the one that shows reports, and makes
// std::terminate turn an uncaught std::bad_alloc, or one that meets a
// noexcept function, into text::ReportAllocationFailure. Any other cause of
// std::terminate goes on to the handler that was installed before.
void ReportUncaughtAllocationFailures();

}  // namespace quorvix::app
