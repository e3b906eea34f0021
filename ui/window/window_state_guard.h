// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the fixed-size main window out of the maximized and full-screen
// states without the toolkit's help, which Qt's own decoration on Wayland
// offers whatever the window's flags say (docs/behaviour.md).
#pragma once

class QWidget;

namespace quorvix::ui {

// From the next state change on: a maximize or full-screen request lets the
// window take the size the compositor gives for one frame, then asks for
// the normal state again, and once the window is back at its fixed size
// fixes it there again. Needs the window's native window (after show()).
void KeepWindowStateNormal(QWidget& window);

}  // namespace quorvix::ui
