// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/process/process_setup.h"

#include <fcntl.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfenv>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace quorvix::app {

void OpenClosedStandardDescriptors() noexcept {
  for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    // The lower ones are open by now, so the lowest free descriptor is this one.
    const int opened = open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != descriptor) {
      dup2(opened, descriptor);
      close(opened);
    }
  }
}

void SetFloatingPointEnvironment() noexcept {
  std::fesetround(FE_TONEAREST);
  std::fenv_t previous;
  std::feholdexcept(&previous);
}

void UseOneHeap() noexcept { mallopt(M_ARENA_MAX, 1); }

void BoundThreadStacks() noexcept {
  pthread_attr_t attributes;
  if (pthread_getattr_default_np(&attributes) != 0) return;
  if (pthread_attr_setstacksize(&attributes, kThreadStackBytes) == 0) {
    pthread_setattr_default_np(&attributes);
  }
  pthread_attr_destroy(&attributes);
}

void KeepSessionBusFromAutolaunching() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address != nullptr && *address != '\0') return;
  // The per-user bus that the D-Bus library finds by itself when no address
  // is set; using it starts nothing.
  const char* runtime_dir = std::getenv("XDG_RUNTIME_DIR");
  if (runtime_dir != nullptr && *runtime_dir != '\0') {
    const std::string socket = std::string(runtime_dir) + "/bus";
    struct stat status = {};
    if (stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) return;
  }
  // An address of no known transport: connecting fails at once, and no
  // autolaunch is tried.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace quorvix::app
