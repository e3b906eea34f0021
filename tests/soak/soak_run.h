// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The loop every soak runs: steps of a random user, a check of its own after
// each step, and on failure the seed, the step and the events that led there.
#pragma once

#include <functional>
#include <string>

#include "tests/soak/random_user.h"
#include "tests/soak/soak_settings.h"

namespace quorvix::testing {

// Runs settings.events steps of user, calling after_step after each one (it
// gives what went wrong, empty when nothing did). Stops at the first failure
// and reports it as a test failure. Then prints which corners the run reached
// and, on runs long enough to reach them by chance, expects it reached them.
void RunSoak(const char* name, RandomUser& user, const SoakSettings& settings,
             const std::function<std::string()>& after_step);

}  // namespace quorvix::testing
