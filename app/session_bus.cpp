// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/session_bus.h"

#include <sys/stat.h>

#include <QByteArray>
#include <QtGlobal>

namespace quorvix::app {

void KeepSessionBusFromAutolaunching() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
  // The per-user bus that the D-Bus library finds by itself when no address
  // is set; using it starts nothing.
  const QByteArray runtime_dir = qgetenv("XDG_RUNTIME_DIR");
  if (!runtime_dir.isEmpty()) {
    const QByteArray socket = runtime_dir + "/bus";
    struct stat status = {};
    if (stat(socket.constData(), &status) == 0 && S_ISSOCK(status.st_mode)) return;
  }
  // An address of no known transport: connecting fails at once, and no
  // autolaunch is tried.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

}  // namespace quorvix::app
