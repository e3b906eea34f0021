// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The D-Bus session bus, seen from start-up.
#pragma once

namespace quorvix::app {

// With no session bus in the environment (DBUS_SESSION_BUS_ADDRESS unset or
// empty, and no bus socket in XDG_RUNTIME_DIR), the D-Bus library would start
// dbus-launch and a dbus-daemon of its own on first use, which outlive the
// program. This sets the address to one that connects nowhere, so that none
// is started. Call before the QApplication exists.
void KeepSessionBusFromAutolaunching();

}  // namespace quorvix::app
