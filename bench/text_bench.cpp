// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the text library's hot operations next to the C and C++ library
// calls that do the nearest job, measured in the same run:
//   ToText of doubles    against snprintf("%.13g")
//   ToInteger            against strtol
//   FindText             against std::string_view::find, on display texts
//                        and on long texts: 680 bytes and 64 KiB of ASCII,
//                        64 KiB of two-byte characters (run it from a
//                        Release build: the figures of docs/performance.md)
// After the usual table a summary gives each pair's time ratio.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace {

using quorvix::text::FindText;
using quorvix::text::ToInteger;
using quorvix::text::ToText;

// Results as the calculator shows them: quotients, products and sums of
// short typed numbers, whole numbers, and doubles of every magnitude.
const std::vector<double>& Doubles() {
  static const std::vector<double> values = [] {
    std::mt19937_64 random(42);
    std::uniform_int_distribution<int> typed(1, 99999);
    std::uniform_real_distribution<double> exponent(-30, 30);
    std::vector<double> made;
    for (int i = 0; i < 256; ++i) {
      const double a = typed(random);
      const double b = typed(random);
      made.insert(made.end(),
                  {a / b, a * b, a + b / 1000, std::pow(10.0, exponent(random)) * (a / 99999)});
    }
    return made;
  }();
  return values;
}

const std::vector<std::string>& IntegerTexts() {
  static const std::vector<std::string> texts = [] {
    std::mt19937_64 random(7);
    std::vector<std::string> made = {"0", "12", "-42", "2147483647", "  17", "30", "255", "-1"};
    for (int i = 0; i < 248; ++i)
      made.push_back(std::to_string(static_cast<int32_t>(random() >> (random() % 64))));
    return made;
  }();
  return texts;
}

// Display texts searched for the decimal point, with and without one.
struct Search {
  std::string text;
  std::string sought;
};

const std::vector<Search>& DisplaySearches() {
  static const std::vector<Search> searches = [] {
    std::vector<Search> made;
    for (const std::string& text : IntegerTexts()) made.push_back({text + ".5", "."});
    for (const std::string& text : IntegerTexts()) made.push_back({text, "."});
    return made;
  }();
  return searches;
}

// Texts far longer than any display, searched for a word at their end: the
// digits and letters of base 16 repeated to about 680 bytes and to 64 KiB, and
// 64 KiB of two-byte characters.
std::vector<Search> Repeated(std::string_view piece, std::size_t bytes) {
  std::string text;
  while (text.size() + piece.size() <= bytes - 3) text += piece;
  return {{text + "end", "end"}};
}

const std::vector<Search>& LongSearches() {
  static const std::vector<Search> searches = Repeated("0123456789ABCDEF ", 683);
  return searches;
}

const std::vector<Search>& HugeSearches() {
  static const std::vector<Search> searches = Repeated("0123456789ABCDEF ", 64 * 1024);
  return searches;
}

// "吴" is the pair CE E2: no byte below 0x80 until the word.
const std::vector<Search>& HugeTwoByteSearches() {
  static const std::vector<Search> searches = Repeated("\xCE\xE2", 64 * 1024);
  return searches;
}

void BM_ToTextDouble(benchmark::State& state) {
  for (auto _ : state) {
    for (const double value : Doubles()) benchmark::DoNotOptimize(ToText(value));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Doubles().size()));
}

void BM_Snprintf13g(benchmark::State& state) {
  char buffer[32];
  for (auto _ : state) {
    for (const double value : Doubles()) {
      std::snprintf(buffer, sizeof buffer, "%.13g", value);
      benchmark::DoNotOptimize(buffer);
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Doubles().size()));
}

void BM_ToInteger(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& text : IntegerTexts()) benchmark::DoNotOptimize(ToInteger(text));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * IntegerTexts().size()));
}

void BM_Strtol(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& text : IntegerTexts())
      benchmark::DoNotOptimize(std::strtol(text.c_str(), nullptr, 10));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * IntegerTexts().size()));
}

void FindTextIn(benchmark::State& state, const std::vector<Search>& searches) {
  for (auto _ : state) {
    for (const Search& search : searches)
      benchmark::DoNotOptimize(FindText(search.text, search.sought));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * searches.size()));
}

void StringViewFindIn(benchmark::State& state, const std::vector<Search>& searches) {
  for (auto _ : state) {
    for (const Search& search : searches) {
      benchmark::DoNotOptimize(std::string_view(search.text).find(search.sought));
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * searches.size()));
}

void BM_FindText(benchmark::State& state) { FindTextIn(state, DisplaySearches()); }
void BM_StringViewFind(benchmark::State& state) { StringViewFindIn(state, DisplaySearches()); }
void BM_FindTextLong(benchmark::State& state) { FindTextIn(state, LongSearches()); }
void BM_StringViewFindLong(benchmark::State& state) { StringViewFindIn(state, LongSearches()); }
void BM_FindText64K(benchmark::State& state) { FindTextIn(state, HugeSearches()); }
void BM_StringViewFind64K(benchmark::State& state) { StringViewFindIn(state, HugeSearches()); }
void BM_FindText64KTwoByte(benchmark::State& state) { FindTextIn(state, HugeTwoByteSearches()); }
void BM_StringViewFind64KTwoByte(benchmark::State& state) {
  StringViewFindIn(state, HugeTwoByteSearches());
}

BENCHMARK(BM_ToTextDouble);
BENCHMARK(BM_Snprintf13g);
BENCHMARK(BM_ToInteger);
BENCHMARK(BM_Strtol);
BENCHMARK(BM_FindText);
BENCHMARK(BM_StringViewFind);
BENCHMARK(BM_FindTextLong);
BENCHMARK(BM_StringViewFindLong);
BENCHMARK(BM_FindText64K);
BENCHMARK(BM_StringViewFind64K);
BENCHMARK(BM_FindText64KTwoByte);
BENCHMARK(BM_StringViewFind64KTwoByte);

// The console table, and each benchmark's time per iteration kept for the summary.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // With repetitions the mean stands for the benchmark; otherwise the one run.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean") continue;
      times_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios() const {
    struct Pair {
      const char* ours;
      const char* theirs;
      const char* label;
    };
    const Pair pairs[] = {
        {"BM_ToTextDouble", "BM_Snprintf13g", "ToText(double) / snprintf(\"%.13g\")"},
        {"BM_ToInteger", "BM_Strtol", "ToInteger / strtol"},
        {"BM_FindText", "BM_StringViewFind", "FindText / std::string_view::find"},
        {"BM_FindTextLong", "BM_StringViewFindLong", "  the same on a 680-byte text"},
        {"BM_FindText64K", "BM_StringViewFind64K", "  the same on a 64 KiB text"},
        {"BM_FindText64KTwoByte", "BM_StringViewFind64KTwoByte",
         "  on 64 KiB of two-byte characters"}};
    std::printf("\nTime ratios (below 1 means the text library is faster):\n");
    for (const Pair& pair : pairs) {
      const auto ours = times_.find(pair.ours);
      const auto theirs = times_.find(pair.theirs);
      if (ours == times_.end() || theirs == times_.end()) continue;  // filtered out
      std::printf("  %-40s %.2f\n", pair.label, ours->second / theirs->second);
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
