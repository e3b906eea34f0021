// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The fatal error report on screen: the modal box "错误" that ends the program.
#pragma once

#include <string>

namespace quorvix::ui {

class MainWindow;

// The reporter for text::SetReporter. Stops all delivery of the registered
// window, which stays on screen, shows full_message (GBK bytes) in a modal
// message box without an owner (caption "错误", error icon, one OK button) and,
// once the box is closed, hides the window and ends the program with exit code
// -1. Needs the QApplication.
[[noreturn]] void ShowFatalReport(const std::string& full_message);

// The window that a report stops, and hides once the box is closed; nullptr
// for none.
void SetFatalReportWindow(MainWindow* window);

}  // namespace quorvix::ui
