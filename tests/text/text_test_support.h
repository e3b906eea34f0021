// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers shared by the tests of the text library.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "text/text.h"

namespace quorvix::text::testing {

// A text as a std::string, so that failures print it as one.
inline std::string Plain(const Text& text) { return std::string(text.data(), text.size()); }

// GBK bytes made readable in a trace: bytes outside printable ASCII as \xHH.
inline std::string Escaped(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      out.push_back(c);
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      out += hex;
    }
  }
  return out;
}

}  // namespace quorvix::text::testing
