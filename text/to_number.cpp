// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>
#include <charconv>
#include <cstddef>
#include <limits>
#include <system_error>

#include "text/half_width.h"
#include "text/text.h"

namespace quorvix::text {
namespace {

using internal::HalfWidthReader;
using internal::IsDigit;

// The decimal prefix in the plain form std::from_chars reads: digits, an
// optional point, and "e" for whichever exponent mark the text used. Short
// prefixes stay on the stack.
class DecimalPrefix {
 public:
  void push_back(char c) {
    if (size_ < inline_.size()) {
      inline_[size_++] = c;
      return;
    }
    if (overflow_.empty()) overflow_.assign(inline_.data(), size_);
    overflow_.push_back(c);
    ++size_;
  }
  const char* data() const { return overflow_.empty() ? inline_.data() : overflow_.data(); }
  std::size_t size() const { return size_; }

 private:
  std::array<char, 64> inline_{};
  std::size_t size_ = 0;
  Text overflow_;
};

// Whether a decimal that from_chars found out of range is too large (rather
// than too small): the power of ten of its first significant digit plus the
// exponent. Overflow needs about +309 and underflow about -323, so the sign
// of that sum tells them apart.
bool IsTooLarge(const char* first, const char* last) {
  long long order = 0;
  bool significant = false;
  bool after_point = false;
  const char* p = first;
  for (; p != last && *p != 'e'; ++p) {
    if (*p == '.') {
      after_point = true;
    } else if (!after_point) {
      significant = significant || *p != '0';
      if (significant) ++order;
    } else if (!significant) {
      if (*p != '0') break;
      --order;
    }
  }
  while (p != last && *p != 'e') ++p;
  long long exponent = 0;
  if (p != last) {
    ++p;  // the mark
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    for (; p != last; ++p) {
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (*p - '0');
    }
    if (negative) exponent = -exponent;
  }
  return order + exponent > 0;
}

}  // namespace

double ToNumber(std::string_view text) {
  HalfWidthReader reader(text);
  while (internal::IsCSpace(reader.current())) reader.Advance();
  const unsigned char sign = reader.current();
  if (sign == '+' || sign == '-') reader.Advance();

  DecimalPrefix prefix;
  std::size_t digit_count = 0;
  for (; IsDigit(reader.current()); reader.Advance(), ++digit_count)
    prefix.push_back(static_cast<char>(reader.current()));
  if (reader.current() == '.') {
    prefix.push_back('.');
    reader.Advance();
    for (; IsDigit(reader.current()); reader.Advance(), ++digit_count)
      prefix.push_back(static_cast<char>(reader.current()));
  }
  if (digit_count == 0) return 0.0;

  const unsigned char mark = reader.current();
  if (mark == 'e' || mark == 'E' || mark == 'd' || mark == 'D') {
    // The mark belongs to the number only when digits follow it.
    HalfWidthReader exponent = reader;
    exponent.Advance();
    const unsigned char exponent_sign = exponent.current();
    if (exponent_sign == '+' || exponent_sign == '-') exponent.Advance();
    if (IsDigit(exponent.current())) {
      prefix.push_back('e');
      if (exponent_sign == '-') prefix.push_back('-');
      for (; IsDigit(exponent.current()); exponent.Advance())
        prefix.push_back(static_cast<char>(exponent.current()));
    }
  }

  double value = 0.0;
  const char* first = prefix.data();
  const char* last = first + prefix.size();
  if (std::from_chars(first, last, value, std::chars_format::general).ec ==
      std::errc::result_out_of_range) {
    value = IsTooLarge(first, last) ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return sign == '-' ? -value : value;
}

}  // namespace quorvix::text
