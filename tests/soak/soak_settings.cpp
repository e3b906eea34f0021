// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/soak/soak_settings.h"

#include <charconv>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace quorvix::testing {
namespace {

// Number is deduced from the fallback, so the seed is read as uint64_t and the event count as
// int64_t, each with its own range.
template <class Number>
Number FromEnvironment(const char* name, Number fallback) {
  const char* value = std::getenv(name);
  if (value == nullptr) return fallback;
  std::string_view digits(value);
  int radix = 10;
  // from_chars accepts no prefix, so it is cut off here: "0x1F" becomes "1F" in radix 16, which is
  // 31.
  if (digits.starts_with("0x") || digits.starts_with("0X")) {
    digits.remove_prefix(2);
    radix = 16;
  }
  Number parsed{};
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), parsed, radix);
  // The whole text must be a number: "100k" stops at the k, a bare "0x" leaves no digits, and a
  // value out of range sets error. Each gives the fallback.
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
    return fallback;
  return parsed;
}

}  // namespace

SoakSettings SoakSettingsFromEnvironment(const char* events_variable, uint64_t default_seed,
                                         int64_t default_events) {
  SoakSettings settings{FromEnvironment("QUORVIX_SOAK_SEED", default_seed),
                        FromEnvironment(events_variable, default_events), events_variable};
  // from_chars reads a minus sign for the signed count, so "-5" gets this far. Zero is kept.
  if (settings.events < 0) settings.events = default_events;
  return settings;
}

// The seed comes out in decimal even when it was given in hexadecimal; both forms read back as the
// same number.
std::string ReplayLine(const SoakSettings& settings) {
  return "QUORVIX_SOAK_SEED=" + std::to_string(settings.seed) + " " + settings.events_variable +
         "=" + std::to_string(settings.events);
}

}  // namespace quorvix::testing
