// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/x11_frame_extents.h"

#include <xcb/xcb.h>

#include <QWidget>
#include <algorithm>
#include <chrono>
#include <string_view>
#include <thread>

#include "ui/window/x11_connection.h"

namespace quorvix::ui {
namespace {

// Asks the window manager for a window's frame and polls for the answer, all on Qt's own
// connection. RequestFrameExtents resolves names to atoms, looks for the request in the root
// window's list, sends it, then rereads the window's property until it is set or time runs out.
// Each helper blocks for a server round trip and turns a failed reply into XCB_ATOM_NONE, false or
// nullopt.
xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
      nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The window manager lists what it offers in the root window's _NET_SUPPORTED.
bool Offers(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t supported,
            xcb_atom_t wanted) {
  // The length counts 32-bit units, so at most 4096 atoms are read and searched.
  const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096),
      nullptr));
  // A property that is not set still gets a reply, with format 0, and ends here.
  if (!reply || reply->format != 32 || reply->type != XCB_ATOM_ATOM) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  // The value length is in bytes: 240 bytes are 60 atoms.
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  return std::find(atoms, atoms + count, wanted) != atoms + count;
}

// _NET_FRAME_EXTENTS: left, right, top, bottom.
std::optional<QMargins> Extents(xcb_connection_t* connection, xcb_window_t window,
                                xcb_atom_t extents) {
  const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4),
      nullptr));
  // Exactly four 32-bit values make 16 bytes; an unset or shorter property counts as no answer
  // yet.
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
    return std::nullopt;
  }
  const auto* value = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  // QMargins takes left, top, right, bottom, hence the swapped middle indexes: 1, 2, 30, 4 becomes
  // QMargins(1, 30, 2, 4).
  return QMargins(static_cast<int>(value[0]), static_cast<int>(value[2]),
                  static_cast<int>(value[1]), static_cast<int>(value[3]));
}

}  // namespace

std::optional<QMargins> RequestFrameExtents(QWidget& window, int timeout_ms) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return std::nullopt;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (screen == nullptr) return std::nullopt;
  const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  if (!Offers(connection, screen->root, Atom(connection, "_NET_SUPPORTED"), request)) {
    return std::nullopt;
  }
  const auto native = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");

  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = native;
  message.type = request;
  // Sent to the root window with the substructure masks, the event reaches the window manager,
  // which selects for them there.
  xcb_send_event(connection, 0, screen->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
  // The toolkit reads this connection's events on a thread of its own, so
  // the answer is looked for in the property itself.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  // The property is read before the clock, so even a timeout of 0 gets one look.
  do {
    if (auto frame = Extents(connection, native, extents)) return frame;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

}  // namespace quorvix::ui
