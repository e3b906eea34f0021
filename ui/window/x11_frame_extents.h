// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame an X11 window manager will put around a window, asked for before
// the window is mapped, so that the window can take its fitted size before
// its first paint.
#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace quorvix::ui {

// On X11 under a window manager that offers _NET_REQUEST_FRAME_EXTENTS: asks
// it for the frame of window (which must not be mapped yet; its native
// window is created here) and gives the extents it sets, waiting for them at
// most timeout_ms. nullopt on other platforms, with no window manager or one
// that does not offer the request, or when no answer comes in time.
std::optional<QMargins> RequestFrameExtents(QWidget& window, int timeout_ms);

}  // namespace quorvix::ui
