// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The connection to the X server that Qt uses, for asking the server what Qt
// does not tell, and xcb's replies.
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace quorvix::ui {

// Qt's connection when it runs on X11; nullptr on every other platform
// (offscreen among them, which may keep an X connection of its own).
xcb_connection_t* X11Connection();

// An xcb reply, which xcb mallocs and the caller frees.
struct FreeXcbReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, FreeXcbReply>;

}  // namespace quorvix::ui
