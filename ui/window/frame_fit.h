// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's size inside the frame a window manager or Qt's Wayland
// decoration draws: the nominal outer size less the frame, never so small
// that the key pages are cut off (docs/architecture.md).
#pragma once

#include <QMargins>
#include <QSize>

class QWidget;

namespace quorvix::ui {

// The smallest client area that shows the key pages whole: up to x = 239 and
// y = 246 in client coordinates.
inline constexpr int kPagesWholeWidth = 240;
inline constexpr int kPagesWholeHeight = 247;

// The client size inside a frame of the given margins: the nominal outer
// size less the margins, each side at least the pages-whole minimum (where
// the frame is thicker, the outer size grows). Negative margins count as 0.
QSize ClientSizeWithin(const QMargins& frame);

// Fixes window's size at ClientSizeWithin its frame from now on. Call before
// the window is first shown: under an X11 window manager that tells the frame
// before the map, the window takes its size before its first paint; else it
// does once shown, with the frame the platform reports then (Qt's Wayland
// decoration), and again whenever a configure event brings other frame
// margins (a window manager that frames the window only once it is mapped).
// The first frame centres the framed window on its screen. The fitter lives
// as long as the window.
void FitClientToFrame(QWidget& window);

}  // namespace quorvix::ui
