// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/half_width.h"

#include "text/text.h"

namespace quorvix::text {

Text ToHalfWidth(std::string_view text) {
  Text result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      result.push_back(text[i]);
      ++i;
      continue;
    }
    if (i + 1 == text.size()) break;  // a lead byte with no trail byte is dropped
    if (const unsigned char half =
            internal::HalfWidthOf(lead, static_cast<unsigned char>(text[i + 1]))) {
      result.push_back(static_cast<char>(half));
    } else {
      result.append(text.substr(i, 2));
    }
    i += 2;
  }
  return result;
}

}  // namespace quorvix::text
