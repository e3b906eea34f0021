// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include "app/thread_stacks.h"

namespace quorvix::app {
namespace {

// FcInit loads the configuration once for the process; the font database
// calls it again and then finds it loaded.
extern "C" void* ReadFontConfiguration(void*) {
  FcInit();
  return nullptr;
}

}  // namespace

FontConfigurationReader::FontConfigurationReader() {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return;
  started_ = pthread_attr_setstacksize(&attributes, kThreadStackBytes) == 0 &&
             pthread_create(&reader_, &attributes, &ReadFontConfiguration, nullptr) == 0;
  pthread_attr_destroy(&attributes);
}

FontConfigurationReader::~FontConfigurationReader() { Wait(); }

void FontConfigurationReader::Wait() {
  if (read_) return;
  if (started_) {
    pthread_join(reader_, nullptr);
  } else {
    ReadFontConfiguration(nullptr);
  }
  read_ = true;
}

}  // namespace quorvix::app
