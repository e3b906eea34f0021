// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace quorvix::app {

FontConfigurationReader::FontConfigurationReader() {
  try {
    // FcInit loads the configuration once for the process; the font database
    // calls it again and then finds it loaded.
    reader_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
  }
}

FontConfigurationReader::~FontConfigurationReader() { Wait(); }

void FontConfigurationReader::Wait() {
  if (reader_.joinable()) reader_.join();
}

}  // namespace quorvix::app
