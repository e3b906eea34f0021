// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "text/fatal.h"
#include "text/text.h"

namespace quorvix::text {
namespace {

// 0.999999999999 as the double the snapping compares against.
constexpr double kAlmostOne = std::bit_cast<double>(uint64_t{0x3FEFFFFFFFFFDCD1});

}  // namespace

int64_t Truncate(double value) {
  constexpr double kTwoTo63 = 9223372036854775808.0;
  // Written so that NaN fails the test too.
  if (!(value >= -kTwoTo63 && value < kTwoTo63)) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

int32_t FloorToInteger(double value) {
  const double whole = std::trunc(value);
  const double fraction = value - whole;
  if (std::fabs(fraction) > kAlmostOne) value = value > 0 ? whole + 1.0 : whole - 1.0;
  return Low32(Truncate(std::floor(value)));
}

double Remainder(double a, double b) {
  if (b == 0.0 || std::isnan(b)) ReportRuntimeError(kCannotTakeRemainderOfZero, 0);
  return std::fmod(a, b);
}

double Power(double a, double b) { return std::pow(a, b); }

}  // namespace quorvix::text
