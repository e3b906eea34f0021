// The random soak on the in-memory form: a million events by default, waits
// instant. QUORVIX_SOAK_EVENTS and QUORVIX_SOAK_SEED change the run; a failure
// prints the seed, the event and the events before it.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/soak/random_user.h"
#include "tests/soak/soak_settings.h"
#include "tests/support/memory_form.h"

namespace quorvix::testing {
namespace {

constexpr uint64_t kDefaultSeed = 20261230;
constexpr int64_t kDefaultEvents = 1'000'000;
// Below this many events the corners are not all reached by chance.
constexpr int64_t kEventsForCoverage = 20'000;

void ExpectCoverage(const RandomUser::Coverage& coverage, int64_t events) {
  static constexpr std::array<const char*, 4> kBaseNames = {"binary", "octal", "decimal",
                                                            "hexadecimal"};
  for (std::size_t i = 0; i < kBaseNames.size(); ++i) {
    EXPECT_GT(coverage.events_in_base[i], events / 100) << "few events in " << kBaseNames[i];
  }
  EXPECT_GT(coverage.nested_events, 0) << "no event arrived during a wait";
  EXPECT_GT(coverage.refused_switches, 0) << "no base switch was refused";
  EXPECT_GT(coverage.special_results, 0) << "no 1.#INF or -1.#IND reached the display";
  EXPECT_GT(coverage.exponent_results, 0) << "no exponent form reached the display";
  EXPECT_GT(coverage.typed_base_texts, 0) << "编辑框3 never held a stray text";
}

void PrintCoverage(const RandomUser& user) {
  const RandomUser::Coverage& c = user.coverage();
  std::printf(
      "delivered %lld events (%lld during waits); in base 2/8/10/16: %lld/%lld/%lld/%lld; "
      "refused switches %lld, special results %lld, exponent results %lld, stray 编辑框3 %lld\n",
      static_cast<long long>(user.delivered()), static_cast<long long>(c.nested_events),
      static_cast<long long>(c.events_in_base[0]), static_cast<long long>(c.events_in_base[1]),
      static_cast<long long>(c.events_in_base[2]), static_cast<long long>(c.events_in_base[3]),
      static_cast<long long>(c.refused_switches), static_cast<long long>(c.special_results),
      static_cast<long long>(c.exponent_results), static_cast<long long>(c.typed_base_texts));
}

TEST(MemorySoak, RandomEventsKeepEveryRule) {
  const SoakSettings settings = SoakSettingsFromEnvironment(kDefaultSeed, kDefaultEvents);
  std::printf("memory soak: %lld events, seed %llu\n", static_cast<long long>(settings.events),
              static_cast<unsigned long long>(settings.seed));
  RecordProperty("seed", std::to_string(settings.seed));

  MemoryForm memory;
  SoakForm form(memory, 0);
  RandomUser user(form, settings.seed);
  for (int64_t step = 1; step <= settings.events; ++step) {
    const std::string failure = user.Step();
    memory.waits.clear();  // the record of waits would otherwise grow with the run
    if (!failure.empty()) {
      FAIL() << "seed " << settings.seed << ", step " << step << " of " << settings.events << ": "
             << failure << "\nreplay: " << ReplayLine(settings) << "\nlast events:\n"
             << user.History();
    }
  }
  PrintCoverage(user);
  if (settings.events >= kEventsForCoverage) ExpectCoverage(user.coverage(), settings.events);
}

}  // namespace
}  // namespace quorvix::testing
