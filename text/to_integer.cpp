// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdint>

#include "text/half_width.h"
#include "text/text.h"

namespace quorvix::text {

int32_t ToInteger(std::string_view text) {
  internal::HalfWidthReader reader(text);
  while (internal::IsCSpace(reader.current())) reader.Advance();
  const unsigned char sign = reader.current();
  if (sign == '+' || sign == '-') reader.Advance();
  // Unsigned arithmetic wraps modulo 2^32, as the reading must.
  uint32_t value = 0;
  for (unsigned char c = reader.current(); internal::IsDigit(c); c = reader.current()) {
    value = value * 10u + static_cast<uint32_t>(c - '0');
    reader.Advance();
  }
  if (sign == '-') value = 0u - value;
  return static_cast<int32_t>(value);
}

}  // namespace quorvix::text
