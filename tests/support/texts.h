// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts in test output: a text as a std::string, and as a readable literal.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "text/text.h"

namespace quorvix::testing {

// A text as a std::string, so that assertions compare and print it as one.
inline std::string Plain(const text::Text& text) { return std::string(text.data(), text.size()); }

// A text as a C++ literal for failure messages: printable ASCII as it stands,
// every other byte (GBK among them), '"' and '\' as \xHH.
inline std::string Quoted(std::string_view bytes) {
  std::string quoted = "\"";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
      quoted += c;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      quoted += escaped;
    }
  }
  return quoted + "\"";
}

}  // namespace quorvix::testing
