// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the X server itself knows about the keyboard, asked on the connection
// Qt uses. Elsewhere (Wayland, offscreen) there is no such query and it gives
// nullopt.
#pragma once

#include <cstdint>
#include <optional>

namespace quorvix::ui {

// Whether the key with this X keycode (Qt's native scan code) is down on the
// server now, whatever key events are still waiting in the queue.
std::optional<bool> X11KeyDown(uint32_t keycode);

}  // namespace quorvix::ui
