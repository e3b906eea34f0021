// How long a soak runs and from which seed: QUORVIX_SOAK_EVENTS and
// QUORVIX_SOAK_SEED in the environment, else the defaults the test names.
#pragma once

#include <cstdint>
#include <string>

namespace quorvix::testing {

struct SoakSettings {
  uint64_t seed;
  int64_t events;
};

// Reads the environment; an unset or unreadable variable keeps its default.
// The seed may be given in decimal or as 0x-prefixed hexadecimal.
SoakSettings SoakSettingsFromEnvironment(uint64_t default_seed, int64_t default_events);

// The environment assignments that replay a run, for failure messages.
std::string ReplayLine(const SoakSettings& settings);

}  // namespace quorvix::testing
