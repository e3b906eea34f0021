// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program from start to end.
#pragma once

#include <memory>

namespace quorvix::ui {
class MainWindow;
}  // namespace quorvix::ui

namespace quorvix::app {

// Builds the main window; nullptr when it cannot be built.
using WindowBuilder = std::unique_ptr<ui::MainWindow> (*)();
std::unique_ptr<ui::MainWindow> BuildMainWindow();

// Sets the floating-point environment (round to nearest, every exception
// masked), builds the window with build, delivers its created event, shows it
// and runs the event loop until it is closed; then returns 0. Of the command
// line only the program name reaches Qt, so no argument has any effect. A
// window that cannot be built is a fatal report ("载入启动窗口失败"), which ends
// the program with -1; a limit, scale factor or display that will not do
// (app/start_up_checks.h), a window system that cannot be reached or has no
// screen, and a scale at which the window will not do (app/screen_scale.h),
// are one line on standard error and -1. SIGTERM, SIGINT and the window destroyed by
// another client close it as its close box does; once the event loop has ended, the way out takes
// at most kWayOutMilliseconds (app/outside_close.h). With no session bus set, none is started.
// build is a seam for tests; the program uses the default.
int RunApplication(int argc, char** argv, WindowBuilder build = &BuildMainWindow);

}  // namespace quorvix::app
