// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "text/text.h"

namespace quorvix::text {
namespace {

// A count or position from the caller, clamped to the text's length.
std::size_t Clamp(int32_t n, std::size_t length) {
  return n <= 0 ? 0 : std::min(static_cast<std::size_t>(n), length);
}

constexpr bool IsLeadByte(char c) { return static_cast<unsigned char>(c) >= 0x80; }

constexpr char FoldCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(const char* a, const char* b, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

// From character start p, the first character start at or after target.
std::size_t WalkTo(std::string_view text, std::size_t p, std::size_t target) {
  while (p < target) p += IsLeadByte(text[p]) ? 2 : 1;
  return p;
}

// Exact matching: the byte search of the C and C++ libraries finds a
// candidate, and the character walk tells whether it begins a character.
int32_t FindExact(std::string_view text, std::string_view sought) {
  std::size_t start = 0;  // always a character start
  for (;;) {
    std::size_t candidate;
    if (sought.size() == 1) {
      const void* found = std::memchr(text.data() + start, sought[0], text.size() - start);
      if (found == nullptr) return -1;
      candidate = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
    } else {
      candidate = text.find(sought, start);
      if (candidate == std::string_view::npos) return -1;
    }
    start = WalkTo(text, start, candidate);
    if (start == candidate) return static_cast<int32_t>(candidate + 1);
    // The candidate was a trail byte; the walk stopped on the next character.
    if (start >= text.size()) return -1;
  }
}

int32_t FindIgnoringCase(std::string_view text, std::string_view sought) {
  const std::size_t last = text.size() - sought.size();
  for (std::size_t p = 0; p <= last; p += IsLeadByte(text[p]) ? 2 : 1) {
    if (EqualIgnoringCase(text.data() + p, sought.data(), sought.size()))
      return static_cast<int32_t>(p + 1);
  }
  return -1;
}

}  // namespace

int32_t TextLength(std::string_view text) { return static_cast<int32_t>(text.size()); }

Text LeftText(std::string_view text, int32_t n) {
  return Text(text.substr(0, Clamp(n, text.size())));
}

Text RightText(std::string_view text, int32_t n) {
  const std::size_t count = Clamp(n, text.size());
  return Text(text.substr(text.size() - count));
}

Text MidText(std::string_view text, int32_t start, int32_t n) {
  if (start < 1 || static_cast<std::size_t>(start) > text.size() || n <= 0) return Text();
  return Text(text.substr(static_cast<std::size_t>(start) - 1, static_cast<std::size_t>(n)));
}

int32_t FindText(std::string_view text, std::string_view sought, bool ignore_case) {
  if (sought.empty()) return text.empty() ? -1 : 1;
  if (sought.size() > text.size()) return -1;
  return ignore_case ? FindIgnoringCase(text, sought) : FindExact(text, sought);
}

int32_t CharCode(std::string_view text) {
  return text.empty() ? 0 : static_cast<int32_t>(static_cast<signed char>(text[0]));
}

Text CharFromCode(int32_t code) {
  const auto byte = static_cast<char>(static_cast<unsigned char>(code & 0xFF));
  return byte == 0 ? Text() : Text(1, byte);
}

Text JoinTexts(std::initializer_list<std::string_view> parts) {
  std::size_t total = 0;
  for (std::string_view part : parts) total += part.size();
  Text joined;
  joined.reserve(total);
  for (std::string_view part : parts) joined.append(part);
  return joined;
}

int CompareTexts(std::string_view a, std::string_view b) {
  // std::string_view compares through char_traits<char>, whose compare is
  // memcmp: bytes as unsigned values.
  const int order = a.compare(b);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace quorvix::text
