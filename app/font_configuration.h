// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The system's font configuration, read ahead of the first text.
#pragma once

#include <pthread.h>

namespace quorvix::app {

// Reading the font configuration (some fifty XML files and the font caches)
// takes several milliseconds, and nothing else needs it before the first text
// is laid out. This reads it on a thread of its own while the application
// object connects to the display, which never touches it. Wait() returns once
// it is read; call it before the first font is used. When no thread can be
// started, Wait() reads it on the calling thread.
//
// The reading thread has a stack of kThreadStackBytes (app/thread_stacks.h),
// whatever the stack limit: fontconfig's XML parsing recurses, and touches
// some 84 KiB of stack on Debian 12's configuration (86 KiB while it builds
// its caches); a stack the size of a small limit (ulimit -s 64) overflowed.
class FontConfigurationReader {
 public:
  FontConfigurationReader();
  ~FontConfigurationReader();
  FontConfigurationReader(const FontConfigurationReader&) = delete;
  FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

  void Wait();

 private:
  pthread_t reader_{};
  bool started_ = false;
  bool read_ = false;
};

}  // namespace quorvix::app
