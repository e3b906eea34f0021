// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "tests/text/text_test_support.h"
#include "text/text.h"

namespace quorvix::text {
namespace {

using testing::Plain;
using testing::Quoted;

TEST(TextLengthTest, CountsBytes) {
  struct Case {
    std::string_view text;
    int32_t length;
  };
  const Case cases[] = {{"", 0},
                        {"0", 1},
                        {"12.5", 4},
                        {"\xA1\xC1", 2},
                        {"1\xA3\xB2"
                         "3",
                         4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Quoted(c.text));
    EXPECT_EQ(TextLength(c.text), c.length);
  }
}

TEST(SlicesTest, LeftRightAndMid) {
  enum class Slice { kLeft, kRight, kMid };
  struct Case {
    const char* name;
    Slice slice;
    std::string_view text;
    int32_t start;  // for MidText only
    int32_t n;
    std::string_view result;
  };
  const Case cases[] = {
      {"LeftNegative", Slice::kLeft, "123", 0, -1, ""},
      {"LeftZero", Slice::kLeft, "123", 0, 0, ""},
      {"LeftSome", Slice::kLeft, "123", 0, 2, "12"},
      {"LeftMoreThanLength", Slice::kLeft, "123", 0, 5, "123"},
      {"LeftOfEmpty", Slice::kLeft, "", 0, 3, ""},
      {"LeftCutsACharacter", Slice::kLeft,
       "\xA1\xC1"
       "5",
       0, 1, "\xA1"},
      {"RightNegative", Slice::kRight, "123", 0, -4, ""},
      {"RightZero", Slice::kRight, "123", 0, 0, ""},
      {"RightSome", Slice::kRight, "123", 0, 2, "23"},
      {"RightMoreThanLength", Slice::kRight, "123", 0, 5, "123"},
      {"RightCutsACharacter", Slice::kRight, "5\xA1\xC1", 0, 1, "\xC1"},
      {"MidToTheEnd", Slice::kMid, "123", 3, 5, "3"},
      {"MidPastTheEnd", Slice::kMid, "123", 4, 1, ""},
      {"MidFromZero", Slice::kMid, "123", 0, 2, ""},
      {"MidFromNegative", Slice::kMid, "123", -1, 2, ""},
      {"MidZeroCount", Slice::kMid, "123", 2, 0, ""},
      {"MidNegativeCount", Slice::kMid, "123", 2, -1, ""},
      {"MidInside", Slice::kMid, "12345", 2, 3, "234"},
      {"MidFromFirst", Slice::kMid, "12345", 1, 1, "1"},
      {"MidLargeCount", Slice::kMid, "12345", 2, 2147483647, "2345"},
      {"MidOfEmpty", Slice::kMid, "", 1, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Text result;
    switch (c.slice) {
      case Slice::kLeft:
        result = LeftText(c.text, c.n);
        break;
      case Slice::kRight:
        result = RightText(c.text, c.n);
        break;
      case Slice::kMid:
        result = MidText(c.text, c.start, c.n);
        break;
    }
    EXPECT_EQ(Plain(result), std::string(c.result));
  }
}

TEST(FindTextTest, Table) {
  struct Case {
    const char* name;
    std::string_view text;
    std::string_view sought;
    bool ignore_case;
    int32_t position;
  };
  const Case cases[] = {
      {"PointFound", "12.5", ".", false, 3},
      {"PointAbsent", "125", ".", false, -1},
      {"InEmpty", "", ".", false, -1},
      {"IgnoringCase", "0123456789ABCDEF", "a", true, 11},
      {"CaseMatters", "0123456789ABCDEF", "a", false, -1},
      {"IgnoringCaseBothWays", "abcdef", "CD", true, 3},
      {"EmptySoughtInText", "12", "", false, 1},
      {"EmptySoughtInEmpty", "", "", false, -1},
      {"SoughtLongerThanText", "12", "123", false, -1},
      {"WholeText", "123", "123", false, 1},
      {"AtTheEnd", "12345", "45", false, 4},
      {"FirstOfSeveral", "1.2.3", ".", false, 2},
      {"NeverOnATrailByte", "\x81\x41\x41", "A", false, 3},
      {"NeverOnATrailByteIgnoringCase", "\x81\x61\x41", "a", true, 3},
      {"TrailByteOnlyMatch", "\x81\x41", "A", false, -1},
      {"TwoByteCharacterFound",
       "12\xA1\xC1"
       "3",
       "\xA1\xC1", false, 3},
      {"MatchMayEndInsideACharacter", "1\xA1\xC1", "1\xA1", false, 1},
      // After a two-byte character the walk is back on a character start.
      {"AfterTwoByteCharacter", "\xB0\xA1\xB0\xA1", "\xB0\xA1", false, 1},
      {"SecondPairNotAtOddOffset", "\xB0\xB0\xA1", "\xB0\xA1", false, -1},
      {"LeadByteAtTheEndIsACharacterStart", "1\xB0", "\xB0", false, 2},
      {"NonAsciiIsNotFolded", "\xC1", "\xE1", true, -1},
      {"OnlyLettersAreFolded", "[", "{", true, -1},
      {"LaterOccurrenceAfterRejected",
       "\x81\x41"
       "A"
       "\x81\x41",
       "A", false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindText(c.text, c.sought, c.ignore_case), c.position)
        << Quoted(c.sought) << " in " << Quoted(c.text);
  }
}

TEST(FindTextTest, FindsTheFirstCharacterStartInLongTexts) {
  // Trail bytes that look like the sought text everywhere, and the one real
  // match at the end, beyond what a single search step covers.
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "\x81\x41";
  text += "A";
  EXPECT_EQ(FindText(text, "A"), 2001);
  EXPECT_EQ(FindText(text, "a", true), 2001);
  EXPECT_EQ(FindText(text.substr(0, 2000), "A"), -1);
  text.insert(0, "\x81");  // shifts the pairs: the first "A" now starts a character
  EXPECT_EQ(FindText(text, "A"), 3);
}

TEST(CharCodeTest, SignedFirstByte) {
  struct Case {
    std::string_view text;
    int32_t code;
  };
  const Case cases[] = {{"0", 48},      {"", 0},           {"AB", 65},  {"\x7F", 127},
                        {"\x80", -128}, {"\xA1\xC1", -95}, {"\xFF", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Quoted(c.text));
    EXPECT_EQ(CharCode(c.text), c.code);
  }
}

TEST(CharFromCodeTest, LowEightBits) {
  struct Case {
    int32_t code;
    std::string_view text;
  };
  const Case cases[] = {{48, "0"},    {0, ""},        {256, ""},     {0x141, "A"},
                        {-1, "\xFF"}, {-128, "\x80"}, {0xA1, "\xA1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Plain(CharFromCode(c.code)), std::string(c.text));
  }
}

TEST(JoinTextsTest, ConcatenatesInOrder) {
  EXPECT_EQ(Plain(JoinTexts({"12", "", "3"})), "123");
  EXPECT_EQ(Plain(JoinTexts({"", ""})), "");
  EXPECT_EQ(Plain(JoinTexts({"\xA1", "\xC1", "-", "1"})), "\xA1\xC1-1");
  const Text long_part(100, '7');
  EXPECT_EQ(Plain(JoinTexts({long_part, "8", long_part})),
            std::string(100, '7') + "8" + std::string(100, '7'));
}

TEST(CompareTextsTest, UnsignedBytes) {
  struct Case {
    const char* name;
    std::string_view a;
    std::string_view b;
    int order;
  };
  const Case cases[] = {
      {"Equal", "10", "10", 0},
      {"EmptyAndAbsent", "", std::string_view(), 0},
      {"ShorterFirst", "1", "10", -1},
      {"LongerLast", "10", "1", 1},
      {"ByteOrder", "2", "16", 1},
      {"HighBytesAreLarge", "\x80", "\x7F", 1},
      {"HighBytesOrdered", "\xA1\xC1", "\xA1\xC2", -1},
      {"EmptyBeforeAnything", "", "\x01", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CompareTexts(c.a, c.b), c.order);
    EXPECT_EQ(CompareTexts(c.b, c.a), -c.order) << "swapped";
  }
}

}  // namespace
}  // namespace quorvix::text
