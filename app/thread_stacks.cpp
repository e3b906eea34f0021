// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/thread_stacks.h"

#include <pthread.h>

namespace quorvix::app {

// Changes only the stack size in a copy of the default thread attributes; if reading or resizing
// it fails, the old default stays.
void BoundThreadStacks() noexcept {
  pthread_attr_t attributes;
  if (pthread_getattr_default_np(&attributes) != 0) return;
  if (pthread_attr_setstacksize(&attributes, kThreadStackBytes) == 0) {
    pthread_setattr_default_np(&attributes);
  }
  pthread_attr_destroy(&attributes);
}

}  // namespace quorvix::app
