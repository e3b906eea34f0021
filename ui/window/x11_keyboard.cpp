// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/x11_keyboard.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <span>

#include "ui/window/x11_connection.h"

namespace quorvix::ui {
namespace {

constexpr xcb_keysym_t kKeypadSeparator = 0xffac;  // XK_KP_Separator
constexpr xcb_keysym_t kComma = 0x002c;            // XK_comma

}  // namespace

std::optional<bool> X11KeyDown(uint32_t keycode) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr || keycode > 255) return std::nullopt;
  const XcbReply<xcb_query_keymap_reply_t> reply(
      xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr));
  if (reply == nullptr) return std::nullopt;
  // One bit per keycode, keycode 8 * i + j at bit j of byte i.
  return (reply->keys[keycode / 8] & (1U << (keycode % 8))) != 0;
}

std::optional<bool> X11KeyTypesComma(uint32_t keycode) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr || keycode < 8 || keycode > 255) return std::nullopt;
  const auto code = static_cast<xcb_keycode_t>(keycode);
  const XcbReply<xcb_get_keyboard_mapping_reply_t> reply(xcb_get_keyboard_mapping_reply(
      connection, xcb_get_keyboard_mapping(connection, code, 1), nullptr));
  if (reply == nullptr) return std::nullopt;
  const std::span<const xcb_keysym_t> keysyms(
      xcb_get_keyboard_mapping_keysyms(reply.get()),
      static_cast<std::size_t>(xcb_get_keyboard_mapping_keysyms_length(reply.get())));
  return std::ranges::any_of(
      keysyms, [](xcb_keysym_t keysym) { return keysym == kKeypadSeparator || keysym == kComma; });
}

}  // namespace quorvix::ui
