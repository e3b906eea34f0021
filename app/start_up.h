// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program from start to end, in the order docs/architecture.md tells:
// 0 once the window is closed, -1 after a fatal report or a start-up line.
// Of the command line only the program name reaches Qt.
#pragma once

#include <memory>

namespace quorvix::ui {
class MainWindow;
}  // namespace quorvix::ui

namespace quorvix::app {

// Builds the main window; nullptr when it cannot be built.
using WindowBuilder = std::unique_ptr<ui::MainWindow> (*)();
std::unique_ptr<ui::MainWindow> BuildMainWindow();

// Runs the program with the window build makes, a seam for tests; a window
// that cannot be built is the fatal report "载入启动窗口失败".
int RunApplication(int argc, char** argv, WindowBuilder build = &BuildMainWindow);

}  // namespace quorvix::app
