// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How long a soak runs and from which seed: an event count variable of the
// soak's own and QUORVIX_SOAK_SEED in the environment, else the defaults the
// test names.
#pragma once

#include <cstdint>
#include <string>

namespace quorvix::testing {

struct SoakSettings {
  uint64_t seed;
  int64_t events;
  const char* events_variable;
};

// Reads QUORVIX_SOAK_SEED and events_variable (QUORVIX_SOAK_EVENTS,
// QUORVIX_WINDOW_SOAK_EVENTS); an unset or unreadable variable keeps its
// default. Numbers may be decimal or 0x-prefixed hexadecimal.
SoakSettings SoakSettingsFromEnvironment(const char* events_variable, uint64_t default_seed,
                                         int64_t default_events);

// The environment assignments that replay a run, for failure messages.
std::string ReplayLine(const SoakSettings& settings);

}  // namespace quorvix::testing
