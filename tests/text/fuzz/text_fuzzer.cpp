// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for the text library: every operation on arbitrary bytes,
// with the properties that must hold whatever the input. A broken property
// aborts with its description, which libFuzzer reports as a crash.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

#include "text/text.h"

namespace {

using namespace quorvix::text;

// Runs the text library on one byte string read in several ways and aborts when a property fails.
// The entry point checks conversion on the whole input, then lets the first byte split the rest
// into two texts for searching, combining and slicing. Inputs of eight bytes or more are also read
// as a double and as an integer. The checks either work out the expected result by themselves or
// compare library calls with each other, so no stored answers are needed.
#define CHECK(condition)                                                             \
  do {                                                                               \
    if (!(condition)) {                                                              \
      std::fprintf(stderr, "property broken: %s (line %d)\n", #condition, __LINE__); \
      std::abort();                                                                  \
    }                                                                                \
  } while (false)

// Folds ASCII letters only and looks at single bytes, so a trail byte 0x41 also equals 0x61 when
// case is ignored.
constexpr char FoldCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool MatchesAt(std::string_view text, std::string_view sought, std::size_t at, bool ignore_case) {
  // This test must come first: it keeps text[at + i] within the text for the whole loop.
  if (at + sought.size() > text.size()) return false;
  for (std::size_t i = 0; i < sought.size(); ++i) {
    const char a = text[at + i];
    const char b = sought[i];
    if (ignore_case ? FoldCase(a) != FoldCase(b) : a != b) return false;
  }
  return true;
}

// Whether position at starts a character when the text is walked from its start.
bool IsCharacterStart(std::string_view text, std::size_t at) {
  // A byte from 0x80 up takes the next one with it, so the walk can step over at. In B0 A1,
  // position 1 gives p = 2, which is not a start. The walk reads text[p] for p below at, so at
  // must not exceed the size.
  std::size_t p = 0;
  while (p < at) p += static_cast<unsigned char>(text[p]) >= 0x80 ? 2 : 1;
  return p == at;
}

// Reads four bytes with the lowest first; bytes past the end count as zero. The single byte 05
// gives 5 at position 0 and 0 at position 4.
int32_t Int32At(std::string_view bytes, std::size_t at) {
  uint32_t value = 0;
  for (std::size_t i = 0; i < 4 && at + i < bytes.size(); ++i)
    value |= uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
  return std::bit_cast<int32_t>(value);
}

void CheckReading(std::string_view text) {
  const Text half = ToHalfWidth(text);
  CHECK(half.size() <= text.size());
  // The conversions read through the pre-pass; reading its result again is the same.
  CHECK(ToInteger(text) == ToInteger(half));
  // Comparing bits tells -0.0 from 0.0 and lets equal NaNs pass, which == on doubles would not do.
  CHECK(std::bit_cast<uint64_t>(ToNumber(text)) == std::bit_cast<uint64_t>(ToNumber(half)));
  CHECK(ToHalfWidth(half) == half);  // nothing is left to convert
}

void CheckSearch(std::string_view text, std::string_view sought, bool ignore_case) {
  const int32_t found = FindText(text, sought, ignore_case);
  if (sought.empty()) {
    // An empty sought text is found at position 1, except in an empty text.
    CHECK(found == (text.empty() ? -1 : 1));
    return;
  }
  if (found == -1) {
    // Not found must mean no match at any character start. A1 sought in B0 A1 matches at offset 1,
    // but inside a character, so -1 is right.
    for (std::size_t p = 0; p + sought.size() <= text.size(); ++p) {
      CHECK(!(IsCharacterStart(text, p) && MatchesAt(text, sought, p, ignore_case)));
    }
    return;
  }
  // Positions count from 1: "ab" in "xab" gives 2, and 2 + 2 - 1 = 3 is just the text's size. The
  // test for found >= 1 comes before the cast to an unsigned type.
  CHECK(found >= 1 && static_cast<std::size_t>(found) + sought.size() - 1 <= text.size());
  const auto at = static_cast<std::size_t>(found - 1);
  CHECK(MatchesAt(text, sought, at, ignore_case));
  CHECK(IsCharacterStart(text, at));
  // No earlier character start may match, so the result is the first occurrence.
  for (std::size_t p = 0; p < at; ++p)
    CHECK(!(IsCharacterStart(text, p) && MatchesAt(text, sought, p, ignore_case)));
}

void CheckSlices(std::string_view text, int32_t start, int32_t n) {
  const auto length = static_cast<int64_t>(text.size());
  // With 5 bytes, n = 3 takes 3, n = 9 takes 5 and n = -1 takes none.
  const int64_t expected_side = n <= 0 ? 0 : std::min<int64_t>(n, length);
  const Text left = LeftText(text, n);
  const Text right = RightText(text, n);
  CHECK(static_cast<int64_t>(left.size()) == expected_side && text.starts_with(left));
  CHECK(static_cast<int64_t>(right.size()) == expected_side && text.ends_with(right));
  const Text mid = MidText(text, start, n);
  if (start < 1 || start > length || n <= 0) {
    CHECK(mid.empty());
  } else {
    // With 5 bytes, start 4 and n = 3 leave min(3, 5 - 4 + 1) = 2 bytes. The branch above has
    // limited start to 1 through length, so the substr below stays in range.
    CHECK(static_cast<int64_t>(mid.size()) == std::min<int64_t>(n, length - start + 1));
    CHECK(text.substr(static_cast<std::size_t>(start - 1)).starts_with(mid));
  }
}

void CheckCombining(std::string_view a, std::string_view b) {
  const int order = CompareTexts(a, b);
  // Swapping the texts must negate the exact value, not just the sign.
  CHECK(order == -CompareTexts(b, a));
  CHECK((order == 0) == (a == b));
  const Text joined = JoinTexts({a, b});
  CHECK(joined.size() == a.size() + b.size() && joined.starts_with(a) && joined.ends_with(b));
  CHECK(TextLength(a) == static_cast<int32_t>(a.size()));
  if (!a.empty() && a[0] != '\0') CHECK(CharFromCode(CharCode(a)) == a.substr(0, 1));
}

bool IsSpecialText(std::string_view text) {
  for (std::string_view special :
       {"1.#INF", "-1.#INF", "-1.#IND", "1.#QNAN", "-1.#QNAN", "1.#SNAN", "-1.#SNAN"}) {
    if (text == special) return true;
  }
  return false;
}

void CheckNumberText(double value) {
  const Text text = ToText(value);
  CHECK(!text.empty() && text.size() <= 20);
  if (!std::isfinite(value)) {
    CHECK(IsSpecialText(text));
    return;
  }
  // A final zero is wrong only after a decimal point without an exponent: "100" passes, "2.50"
  // does not.
  CHECK(text.back() != '.' &&
        (text.find('.') == Text::npos || text.find('e') != Text::npos || text.back() != '0'));
  // Read back, the text lies within the 13-digit rounding of the value.
  const double read = ToNumber(text);
  const long double error =
      std::fabs(static_cast<long double>(read) - static_cast<long double>(value));
  // Rounding to 13 significant digits is off by at most 5e-13 of the value; the factor is slightly
  // larger. The smallest denormal is added because near zero the gap between doubles exceeds the
  // relative bound.
  const long double bound = std::fabs(static_cast<long double>(value)) * 5.01e-13L +
                            static_cast<long double>(std::numeric_limits<double>::denorm_min());
  CHECK(error <= bound);
  CHECK(value == 0.0 || std::signbit(read) == std::signbit(value));
  // Integers read back exactly.
  const int64_t truncated = Truncate(value);
  // Whole numbers below 1e13 have at most 13 digits, so the text loses none of them.
  if (std::trunc(value) == value && std::fabs(value) < 1e13)
    CHECK(truncated == static_cast<int64_t>(read));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  CheckReading(input);

  // The first byte splits the rest into a text and a sought text and picks
  // the case flag.
  if (!input.empty()) {
    const std::string_view rest = input.substr(1);
    // The + 1 allows an empty sought text and avoids a modulo by zero when rest is empty. A first
    // byte of 7 with 5 bytes after it gives 7 % 6 = 1: one byte of text, four sought.
    const std::size_t split = static_cast<unsigned char>(input[0]) % (rest.size() + 1);
    const std::string_view text = rest.substr(0, split);
    const std::string_view sought = rest.substr(split);
    const bool ignore_case = (input[0] & 0x80) != 0;
    CheckSearch(text, sought.substr(0, 8), ignore_case);
    CheckSearch(sought, text.substr(0, 8), !ignore_case);
    CheckCombining(text, sought);
    // The remainder keeps start and n between -63 and 63, close to short text lengths; the next
    // call uses the full 32-bit range.
    CheckSlices(text, Int32At(sought, 0) % 64, Int32At(sought, 4) % 64);
    CheckSlices(text, Int32At(sought, 0), Int32At(sought, 4));
  }

  if (size >= 8) {
    uint64_t bits = 0;
    std::memcpy(&bits, data, 8);
    const double value = std::bit_cast<double>(bits);
    CheckNumberText(value);
    const int32_t small = FloorToInteger(value);
    // FloorToInteger may differ from the plain floor only when the fraction is almost whole:
    // 2.9999999999995 becomes 3, not 2.
    CHECK(small == Low32(Truncate(std::floor(value))) ||
          std::fabs(value - std::trunc(value)) > 0.999);
    const auto whole = static_cast<int64_t>(bits);
    CHECK(ToText(whole) == ToText(std::string_view(ToText(whole))));
    CHECK(ToInteger(ToText(Low32(whole))) == Low32(whole));
    if (size >= 16) {
      double divisor = 0;
      std::memcpy(&divisor, data + 8, 8);
      // A zero or NaN divisor makes Remainder end the process, so such input is passed over.
      if (divisor != 0 && !std::isnan(divisor)) {
        const double remainder = Remainder(value, divisor);
        // An infinite or NaN dividend gives NaN, which no magnitude bound would accept.
        CHECK(std::isnan(remainder) || std::fabs(remainder) < std::fabs(divisor));
      }
      (void)Power(value, divisor);
    }
  }
  return 0;
}
