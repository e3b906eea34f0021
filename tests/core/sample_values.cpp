// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/core/sample_values.h"

#include <limits>
#include <random>

namespace quorvix::testing {

// Collects the values in 64 bits, filters them to the 32-bit range and then appends 2000 draws
// from a generator with a constant seed. Duplicates stay in: 0, for example, is both a fixed entry
// and the lower neighbour of 1.
std::vector<int32_t> SampleInt32Values() {
  std::vector<int64_t> wide = {0, std::numeric_limits<int32_t>::min(),
                               std::numeric_limits<int32_t>::max()};
  for (int bit = 0; bit < 32; ++bit) {
    const int64_t power = int64_t{1} << bit;
    for (int64_t value : {power - 1, power, power + 1}) {
      wide.push_back(value);
      wide.push_back(-value);
    }
  }
  std::vector<int32_t> values;
  for (int64_t value : wide) {
    // At bit 31, power is 2147483648 and is dropped, while -power is the minimum and stays.
    if (value >= std::numeric_limits<int32_t>::min() &&
        value <= std::numeric_limits<int32_t>::max()) {
      values.push_back(static_cast<int32_t>(value));
    }
  }
  std::mt19937 generator(20240611);
  std::uniform_int_distribution<int32_t> any(std::numeric_limits<int32_t>::min(),
                                             std::numeric_limits<int32_t>::max());
  for (int i = 0; i < 2000; ++i) values.push_back(any(generator));
  return values;
}

}  // namespace quorvix::testing
