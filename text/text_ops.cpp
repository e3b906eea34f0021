// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <cstddef>
#include <cstdint>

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

// How many bytes of 0x80 and above come right before end, looking back no
// further than begin. A text of two-byte characters is one such run, so a
// long run is read a block at a time: one AND over a block's bytes, which the
// optimiser turns into a few vector instructions. Read a byte at a time, the
// search took 24 times as long as the byte search on 64 KiB of two-byte
// characters in a Release build; by blocks it takes 2.6 times as long
// (bench/text_bench.cpp).
std::size_t LeadByteRunBefore(const char* begin, const char* end) {
  constexpr std::ptrdiff_t kBlock = 256;
  const auto all_lead_bytes = [](const char* from) {
    unsigned char all = 0xFF;
    for (std::ptrdiff_t i = 0; i < kBlock; ++i) all &= static_cast<unsigned char>(from[i]);
    return all >= 0x80;
  };
  // Most runs are a character or two long.
  const char* const near = end - std::min(end - begin, kBlock);
  const char* p = end;
  while (p > near && IsLeadByte(p[-1])) --p;
  if (p == near) {
    while (p - begin >= kBlock && all_lead_bytes(p - kBlock)) p -= kBlock;
    while (p > begin && IsLeadByte(p[-1])) --p;
  }
  return static_cast<std::size_t>(end - p);
}

// Whether position p begins a character, given that position known (at most
// p) does. A byte below 0x80 always ends a character (it is one, or the trail
// of a pair), so the bytes of 0x80 and above just before p pair up from the
// first of them, or from known: p begins a character when their count is even.
// Looking back no further than known keeps a whole search linear.
bool BeginsCharacter(std::string_view text, std::size_t known, std::size_t p) {
  return LeadByteRunBefore(text.data() + known, text.data() + p) % 2 == 0;
}

// The byte search finds a candidate; a candidate on a trail byte is passed
// over, and the character after it is where the search goes on. Candidates
// therefore come in order, and no byte is looked back at more than twice.
template <typename Search>
int32_t FindOnCharacterStarts(std::string_view text, Search search) {
  std::size_t start = 0;  // always a character start
  for (;;) {
    const std::size_t candidate = search(start);
    if (candidate == std::string_view::npos) return -1;
    if (BeginsCharacter(text, start, candidate)) return static_cast<int32_t>(candidate + 1);
    start = candidate + 1;  // the candidate is the trail byte of a pair
  }
}

int32_t FindExact(std::string_view text, std::string_view sought) {
  return FindOnCharacterStarts(text, [&](std::size_t from) { return text.find(sought, from); });
}

int32_t FindIgnoringCase(std::string_view text, std::string_view sought) {
  return FindOnCharacterStarts(text, [&](std::size_t from) {
    const auto found =
        std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), sought.begin(),
                    sought.end(), [](char a, char b) { return FoldCase(a) == FoldCase(b); });
    return found == text.end() ? std::string_view::npos
                               : static_cast<std::size_t>(found - text.begin());
  });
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
