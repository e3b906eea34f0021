// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/text/text_test_support.h"
#include "text/text.h"

namespace quorvix::text {
namespace {

using testing::Plain;
using testing::Quoted;

// Holds ToHalfWidth to its mapping of GBK bytes, with a table of chosen texts and two sweeps over
// trail bytes. The table covers the edges of the mapped range and the walk over mixed one-byte and
// two-byte characters. The sweeps take the row led by 0xA3, where each form tested becomes ASCII,
// and the row led by 0xA1, where just four pairs change. Results are compared as plain strings,
// and Quoted shows the input bytes on failure.
TEST(ToHalfWidthTest, Table) {
  struct Case {
    const char* name;
    std::string_view text;
    std::string_view half_width;
  };
  const Case cases[] = {
      {"Empty", "", ""},
      {"AsciiUnchanged", "12.5e+3 -x", "12.5e+3 -x"},
      {"IdeographicSpace", "\xA1\xA1", " "},
      {"WaveDash", "\xA1\xAB", "~"},
      {"WhiteStar", "\xA1\xEE", "*"},
      {"BlackStar", "\xA1\xEF", "*"},
      {"FullWidthMinusAndDigits", "\xA3\xAD\xA3\xB1\xA3\xB2", "-12"},
      {"FullWidthPointAndE", "\xA3\xAE\xA3\xC5", ".E"},
      {"FirstFullWidthForm", "\xA3\xA1", "!"},
      {"LastFullWidthForm", "\xA3\xFE", "~"},
      {"BelowTheFullWidthForms", "\xA3\xA0", "\xA3\xA0"},
      {"AboveTheFullWidthForms", "\xA3\xFF", "\xA3\xFF"},
      {"OtherSymbolRowUnchanged", "\xA1\xC1", "\xA1\xC1"},
      {"IdeographUnchanged", "\xB0\xA1", "\xB0\xA1"},
      // The trail byte of a two-byte character is never read on its own, even
      // when it looks like a lead byte of the table.
      {"TrailByteIsNotALead",
       "\x81\xA3\xB1"
       "1",
       "\x81\xA3\xB1"
       "1"},
      {"LoneLeadAtEndDropped", "12\xA3", "12"},
      {"MixedAsciiAndWide",
       "a\xA3\xB5"
       "b\xB0\xA1"
       "c",
       "a5b\xB0\xA1"
       "c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Plain(ToHalfWidth(c.text)), std::string(c.half_width)) << "from " << Quoted(c.text);
  }
}

TEST(ToHalfWidthTest, EveryFullWidthFormBecomesItsAsciiByte) {
  // Each form lies 0x80 above its ASCII byte: trail 0xB1 gives 0x31, the digit 1, and the last,
  // 0xFE, gives 0x7E.
  for (int trail = 0xA1; trail <= 0xFE; ++trail) {
    // The array has no terminator, so the views below state the length 2.
    const char text[] = {'\xA3', static_cast<char>(trail)};
    SCOPED_TRACE(Quoted(std::string_view(text, 2)));
    EXPECT_EQ(Plain(ToHalfWidth(std::string_view(text, 2))),
              std::string(1, static_cast<char>(trail - 0x80)));
  }
}

TEST(ToHalfWidthTest, OnlyTheListedSymbolsOfTheFirstRowChange) {
  // Starts at 0x40, so trail bytes in the ASCII range are covered as well; they must stay with
  // their lead byte.
  for (int trail = 0x40; trail <= 0xFE; ++trail) {
    const char text[] = {'\xA1', static_cast<char>(trail)};
    const std::string_view wide(text, 2);
    SCOPED_TRACE(Quoted(wide));
    const std::string half = Plain(ToHalfWidth(wide));
    switch (trail) {
      case 0xA1:
        EXPECT_EQ(half, " ");
        break;
      case 0xAB:
        EXPECT_EQ(half, "~");
        break;
      case 0xEE:
      case 0xEF:
        EXPECT_EQ(half, "*");
        break;
      default:
        EXPECT_EQ(half, std::string(wide));
    }
  }
}

}  // namespace
}  // namespace quorvix::text
