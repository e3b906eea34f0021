// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/x11_keyboard.h"

#include <xcb/xcb.h>

#include "ui/window/x11_connection.h"

namespace quorvix::ui {
std::optional<bool> X11KeyDown(uint32_t keycode) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr || keycode > 255) return std::nullopt;
  const XcbReply<xcb_query_keymap_reply_t> reply(
      xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr));
  if (reply == nullptr) return std::nullopt;
  // One bit per keycode, keycode 8 * i + j at bit j of byte i.
  return (reply->keys[keycode / 8] & (1U << (keycode % 8))) != 0;
}

}  // namespace quorvix::ui
