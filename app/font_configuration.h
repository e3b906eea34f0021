// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The system's font configuration, read ahead of the first text.
#pragma once

#include <thread>

namespace quorvix::app {

// Reading the font configuration (some fifty XML files and the font caches)
// takes several milliseconds, and nothing else needs it before the first text
// is laid out. This reads it on a thread of its own while the application
// object connects to the display, which never touches it. Wait() returns once
// it is read; call it before the first font is used. When no thread can be
// started, the configuration is read on first use as it would be anyway.
class FontConfigurationReader {
 public:
  FontConfigurationReader();
  ~FontConfigurationReader();
  FontConfigurationReader(const FontConfigurationReader&) = delete;
  FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

  void Wait();

 private:
  std::thread reader_;
};

}  // namespace quorvix::app
