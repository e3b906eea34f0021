// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "tests/text/text_test_support.h"
#include "text/text.h"

namespace quorvix::text {
namespace {

// The value is the low 32 bits of the number read, taken as signed; both tables below use this
// type.
struct Case {
  const char* name;
  std::string_view text;
  int32_t value;
};

TEST(ToIntegerTest, WorkedExamples) {
  // Reading stops at the first character that does not fit and keeps what came before, so "1e3"
  // gives 1. Large numbers wrap modulo 2^32: 4294967297 is 2^32 + 1 and gives 1, while 2147483648
  // is 2^31 and gives the smallest int32_t.
  const Case cases[] = {
      {"Digits", "123", 123},
      {"SpacesSignAndTail", "  -42abc", -42},
      {"PlusSign", "+7", 7},
      {"PointEndsTheDigits", "2.5", 2},
      {"ExponentEndsTheDigits", "1e3", 1},
      {"HexPrefixIsNotRead", "0x1F", 0},
      {"Empty", "", 0},
      {"Letters", "abc", 0},
      {"SpaceAfterSign", "- 5", 0},
      {"InfinityText", "1.#INF", 1},
      {"IndefiniteText", "-1.#IND", -1},
      {"ExponentForm", "9.9999998e+015", 9},
      {"WrapsPastLargest", "2147483648", -2147483648},
      {"WrapsToZero", "4294967296", 0},
      {"WrapsToOne", "4294967297", 1},
      {"FullWidthMinusAndDigits", "\xA3\xAD\xA3\xB1\xA3\xB2", -12},
      {"IdeographicSpaceFirst",
       "\xA1\xA1"
       "5",
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToInteger(c.text), c.value) << "from " << testing::Quoted(c.text);
  }
}

TEST(ToIntegerTest, EdgeCases) {
  // The sign is applied with the same wrapping: -2147483649 plus 2^32 is 2147483647. For LongWrap,
  // 10^20 leaves 1661992960 modulo 2^32, and one less is expected. EmbeddedZeroEndsTheDigits
  // passes its length of 3, since a string_view made from the bare literal would end at the zero;
  // the literal is split because "\02" would be a single octal escape.
  const Case cases[] = {
      {"FullWidthDigits", "\xA3\xB1\xA3\xB2\xA3\xB3", 123},
      {"IdeographicSpaceBeforeFullWidth", "\xA1\xA1\xA3\xB1\xA3\xB2\xA3\xB3", 123},
      {"MixedWidths",
       "1\xA3\xB2"
       "3",
       123},
      {"CLocaleWhiteSpace", "\t\n\v\f\r 8", 8},
      {"NoBreakSpaceIsNotWhite",
       "\xA0"
       "8",
       0},
      {"FullWidthPlus",
       "\xA3\xAB"
       "9",
       9},
      {"TwoSigns", "+-3", 0},
      {"SignAlone", "-", 0},
      {"LeadingZeros", "-000017", -17},
      {"SmallestInt32", "-2147483648", -2147483648},
      {"NegatedWrap", "-2147483649", 2147483647},
      {"LongWrap", "99999999999999999999", 1661992959},
      {"WideCharacterEndsTheDigits",
       "12\xB0\xA1"
       "3",
       12},
      // Reading goes by characters: a digit-valued trail byte is not a digit.
      {"TrailByteLooksLikeDigit", "\x81\x35", 0},
      {"LoneLeadAtEnd", "7\xA3", 7},
      {"EmbeddedZeroEndsTheDigits",
       std::string_view("4\0"
                        "2",
                        3),
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToInteger(c.text), c.value) << "from " << testing::Quoted(c.text);
  }
}

}  // namespace
}  // namespace quorvix::text
