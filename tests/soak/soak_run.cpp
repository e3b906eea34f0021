// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/soak/soak_run.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>

namespace quorvix::testing {
namespace {

// Below these many steps a corner is not reached by chance with every seed.
constexpr int64_t kStepsForCommonCorners = 5'000;
constexpr int64_t kStepsForRareCorners = 200'000;
// From this many steps on, RunSoak prints its progress.
constexpr int64_t kStepsForProgress = 10'000'000;

// The casts to long long make the arguments match %lld on platforms where int64_t is another type.
void PrintCoverage(const char* name, const RandomUser& user) {
  const RandomUser::Coverage& c = user.coverage();
  std::printf(
      "%s: %lld events delivered, %lld of them during a wait; events in base 2/8/10/16: "
      "%lld/%lld/%lld/%lld; refused switches %lld, special results %lld, exponent results %lld, "
      "events with a stray 编辑框3 %lld\n",
      name, static_cast<long long>(user.delivered()),
      static_cast<long long>(c.arrived_during_waits), static_cast<long long>(c.events_in_base[0]),
      static_cast<long long>(c.events_in_base[1]), static_cast<long long>(c.events_in_base[2]),
      static_cast<long long>(c.events_in_base[3]), static_cast<long long>(c.refused_switches),
      static_cast<long long>(c.special_results), static_cast<long long>(c.exponent_results),
      static_cast<long long>(c.typed_base_texts));
}

void ExpectCoverage(const RandomUser::Coverage& coverage, int64_t steps) {
  if (steps < kStepsForCommonCorners) return;
  static constexpr std::array<const char*, 4> kBaseNames = {"binary", "octal", "decimal",
                                                            "hexadecimal"};
  for (std::size_t i = 0; i < kBaseNames.size(); ++i) {
    // The bar grows with the run and is strict: 5,000 steps ask for at least 51 events in each
    // base.
    EXPECT_GT(coverage.events_in_base[i], steps / 100) << "few events in " << kBaseNames[i];
  }
  EXPECT_GT(coverage.arrived_during_waits, 0) << "no event arrived during a wait";
  EXPECT_GT(coverage.refused_switches, 0) << "no base switch was refused";
  EXPECT_GT(coverage.typed_base_texts, 0) << "编辑框3 never held a stray text";
  // Runs from 5,000 to 199,999 steps are judged on the corners above only.
  if (steps < kStepsForRareCorners) return;
  EXPECT_GT(coverage.special_results, 0) << "no 1.#INF or -1.#IND reached the display";
  EXPECT_GT(coverage.exponent_results, 0) << "no exponent form reached the display";
}

}  // namespace

void RunSoak(const char* name, RandomUser& user, const SoakSettings& settings,
             const std::function<std::string()>& after_step) {
  std::printf("%s: %lld events, seed %llu\n", name, static_cast<long long>(settings.events),
              static_cast<unsigned long long>(settings.seed));
  ::testing::Test::RecordProperty("seed", std::to_string(settings.seed));
  // A long run says how far it has come, a tenth at a time.
  const int64_t progress_every = settings.events >= kStepsForProgress ? settings.events / 10 : 0;
  // With zero events the loop is skipped, the coverage line is still printed, and ExpectCoverage
  // returns at its first test.
  for (int64_t step = 1; step <= settings.events; ++step) {
    // The test for zero has to come first, since step % 0 is undefined. A run of 10,000,000 steps
    // reports at every 1,000,000th.
    if (progress_every > 0 && step % progress_every == 0) {
      std::printf("%s: %lld of %lld steps\n", name, static_cast<long long>(step),
                  static_cast<long long>(settings.events));
      // Output to a pipe or a file is usually buffered in blocks, so without the flush the
      // progress could show up much later.
      std::fflush(stdout);
    }
    // Both checks run on every step, even when the first has found something, so one report
    // carries the findings of both.
    std::string failure = user.Step();
    failure += after_step();
    if (!failure.empty()) {
      // ADD_FAILURE records the failure and carries on, so the return is what stops the run. It
      // also skips the coverage checks, which would add misleading failures for a run cut short.
      // The replay line gives the full event count, not the failing step.
      ADD_FAILURE() << name << ", seed " << settings.seed << ", step " << step << " of "
                    << settings.events << ": " << failure << "\nreplay: " << ReplayLine(settings)
                    << " (or tools/soak.sh [--window] EVENTS SEED)"
                    << "\nlast events:\n"
                    << user.History();
      return;
    }
  }
  PrintCoverage(name, user);
  // The thresholds compare with the steps asked for, not with user.delivered(), which also counts
  // events that arrived during waits.
  ExpectCoverage(user.coverage(), settings.events);
}

}  // namespace quorvix::testing
