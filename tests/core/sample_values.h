// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A fixed sample of signed 32-bit values for round-trip tests: the range ends,
// every power of two with its neighbours on both signs, and pseudo-random
// values from a fixed seed.
#pragma once

#include <cstdint>
#include <vector>

namespace quorvix::testing {

std::vector<int32_t> SampleInt32Values();

}  // namespace quorvix::testing
