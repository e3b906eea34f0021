// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The random soak on the in-memory form: a million events by default, waits
// instant. QUORVIX_SOAK_EVENTS and QUORVIX_SOAK_SEED change the run; a failure
// prints the seed, the step and the events before it.
#include <gtest/gtest.h>

#include "tests/soak/random_user.h"
#include "tests/soak/soak_run.h"
#include "tests/soak/soak_settings.h"
#include "tests/support/memory_form.h"

namespace quorvix::testing {
namespace {

constexpr uint64_t kDefaultSeed = 20261230;
constexpr int64_t kDefaultEvents = 1'000'000;

TEST(MemorySoakTest, RandomEventsKeepEveryRule) {
  const SoakSettings settings =
      SoakSettingsFromEnvironment("QUORVIX_SOAK_EVENTS", kDefaultSeed, kDefaultEvents);
  MemoryForm memory;
  SoakForm form(memory, 0);
  RandomUser user(form, settings.seed);
  RunSoak("memory soak", user, settings, [&memory] {
    memory.waits.clear();  // the record of waits would otherwise grow with the run
    return std::string();
  });
}

}  // namespace
}  // namespace quorvix::testing
