// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the differential tests share: how many random cases a run checks and
// the seed they come from.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace quorvix::text::testing {

// The number of cases a sweep takes: base, or base / 10 when the tests are
// built for the sanitizers (QUORVIX_TEXT_LIGHT_SWEEPS), where every call is
// many times slower.
constexpr long SweepSize(long base) {
#ifdef QUORVIX_TEXT_LIGHT_SWEEPS
  return base / 10;
#else
  return base;
#endif
}

// The seed of a run: QUORVIX_TEXT_SEED when set, so that a failure can be
// replayed, a fresh one otherwise. Every failure message names it.
inline uint64_t SweepSeed() {
  static const uint64_t seed = []() -> uint64_t {
    if (const char* given = std::getenv("QUORVIX_TEXT_SEED"))
      return std::strtoull(given, nullptr, 0);
    return (uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
  }();
  return seed;
}

inline std::string SeedNote() { return "QUORVIX_TEXT_SEED=" + std::to_string(SweepSeed()); }

}  // namespace quorvix::text::testing
