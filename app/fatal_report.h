// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The fatal error report on screen: the modal box "错误" that ends the program.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

#include "text/fatal.h"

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
  // The window that a report stops (stop_delivery ends its clicks and
  // ticks for good) and hides once the box is closed; nullptr for none
  // (before it is built).
  void Watch(QWidget* window, std::function<void()> stop_delivery) {
    window_ = window;
    stop_delivery_ = std::move(stop_delivery);
  }

  [[noreturn]] void Report(const std::string& full_message) override;

 private:
  QPointer<QWidget> window_;
  std::function<void()> stop_delivery_;
  bool reporting_ = false;
};

}  // namespace quorvix::app
