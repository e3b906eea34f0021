// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "tests/text/text_test_support.h"
#include "text/text.h"

namespace quorvix::text {
namespace {

using testing::Plain;
using testing::Quoted;

// The length is in bytes, so a two-byte character counts as two.
TEST(TextLengthTest, CountsBytes) {
  struct Case {
    std::string_view text;
    int32_t length;
  };
  // The last literal is split because a hex escape takes in every hex digit that follows: "\xB23"
  // would be read as one escape.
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

// All three slices count bytes and may cut a two-byte character in half, leaving a lone lead or
// trail byte. Counts beyond the end are clipped, and counts of zero or less give an empty text.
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
  // MidText counts its start from 1, so (2, 3) on "12345" gives "234". A start of 0 or below gives
  // an empty text instead of being moved to the first byte. MidLargeCount guards the end
  // calculation: 2 + 2147483647 does not fit in int32_t.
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

// Positions are byte offsets counted from 1, and -1 means not found. An empty sought text is found
// at 1, except in an empty text, where the answer is -1.
TEST(FindTextTest, Table) {
  struct Case {
    const char* name;
    std::string_view text;
    std::string_view sought;
    bool ignore_case;
    int32_t position;
  };
  // A byte of 0x80 or more takes the byte after it as its trail byte, and a match must begin on a
  // character. In "\x81\x41\x41" the first 0x41 belongs to 0x81, so "A" is found at 3. In
  // "\xB0\xB0\xA1" the first two bytes pair up, so the B0 A1 at the second byte does not count.
  // The pairs C1/E1 and [/{ differ by 0x20 just as letter cases do, and must still not be folded
  // together.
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
  // These pairs take 2000 bytes, which puts the real "A" at 2001.
  for (int i = 0; i < 1000; ++i) text += "\x81\x41";
  text += "A";
  EXPECT_EQ(FindText(text, "A"), 2001);
  EXPECT_EQ(FindText(text, "a", true), 2001);
  // Cutting the text to the pairs alone leaves 1000 trail bytes equal to "A" and no match.
  EXPECT_EQ(FindText(text.substr(0, 2000), "A"), -1);
  text.insert(0, "\x81");  // shifts the pairs: the first "A" now starts a character
  EXPECT_EQ(FindText(text, "A"), 3);
}

// Long runs of two-byte characters before a match: whether the match begins
// a character depends on every byte of the run.
TEST(FindTextTest, LongRunsOfTwoByteCharactersDecideWhereAMatchBegins) {
  struct Case {
    const char* name;
    std::string text;
    std::string_view sought;
    bool ignore_case;
    int32_t position;
  };
  // The run is 80000 bytes long, so whatever follows it directly stands at 80001.
  const std::string run = [] {
    std::string pairs;
    for (int i = 0; i < 40000; ++i) pairs += "\xCE\xE2";  // "吴", no byte below 0x80
    return pairs;
  }();
  const std::string trail_a = [] {
    std::string pairs;
    for (int i = 0; i < 40000; ++i) pairs += "\x81\x41";  // "丄", whose trail byte is "A"
    return pairs;
  }();
  // Every position follows from pairing bytes from the start. In AfterAnOddRunTheNextOne the extra
  // lead byte makes 80001 high bytes, the last of which takes the "e" of the first "end" at 80002;
  // the second "end" then starts at 80006. In TheRunItselfShifted the "1" stands alone, CE CE is
  // one character, and E2 CE begins the next at 4.
  const Case cases[] = {
      {"AfterAnEvenRun", run + "end", "end", false, 80001},
      {"AfterAnEvenRunIgnoringCase", run + "end", "END", true, 80001},
      // One more lead byte: the run's last byte leads "e" and the word is gone.
      {"AfterAnOddRun", "\xCE" + run + "end", "end", false, -1},
      {"AfterAnOddRunIgnoringCase", "\xCE" + run + "end", "End", true, -1},
      {"AfterAnOddRunTheNextOne", "\xCE" + run + "end end", "end", false, 80006},
      {"ARunInTheMiddle", "12" + run + "3" + run + ".5", ".", false, 160004},
      {"TheRunItself", "1" + run, "\xE2\xCE", false, -1},
      {"TheRunItselfShifted", "1\xCE" + run, "\xE2\xCE", false, 4},
      {"EveryTrailByteATrap", trail_a + "A", "A", false, 80001},
      {"EveryTrailByteATrapIgnoringCase", trail_a + "A", "a", true, 80001},
      {"TrapsThenALaterWord", trail_a + "xAx" + trail_a + "A", "A", false, 80002},
      {"OnlyTraps", trail_a, "A", false, -1},
      {"TrapsWithTheWordAcrossAPair", trail_a + "\x81", "\x41\x81", false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The message gives the size alone, as the texts run to 80000 bytes and more.
    EXPECT_EQ(FindText(c.text, c.sought, c.ignore_case), c.position)
        << Quoted(c.sought) << " in a text of " << c.text.size() << " bytes";
  }
}

// The scan of the rules, character by character from the first byte, is the
// reference: the search gives the same position on random texts of every
// length up to 70 000 bytes, made of bytes that lead, trail and match, with
// runs of lead bytes short and long.
TEST(FindTextTest, AgreesWithTheCharacterScanOnRandomLongTexts) {
  // Letters A to Z are folded and other bytes are left alone, matching the table's cases for [ and
  // \xC1.
  const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  // This walks the text one character at a time and compares at each character start, so a match
  // on a trail byte is not even tried.
  const auto scan = [&](std::string_view text, std::string_view sought, bool ignore_case) {
    if (sought.empty()) return text.empty() ? -1 : 1;
    // The subtraction is unsigned and would wrap if p passed the end. It holds because a two-byte
    // step is taken after making sure that a second byte exists, so p stops at text.size() at the
    // latest.
    for (std::size_t p = 0; text.size() - p >= sought.size();) {
      bool equal = true;
      for (std::size_t i = 0; i < sought.size() && equal; ++i) {
        // The comparison is bytewise and ignores where characters end, so a match may finish on a
        // lead byte, as in MatchMayEndInsideACharacter.
        equal = ignore_case ? fold(text[p + i]) == fold(sought[i]) : text[p + i] == sought[i];
      }
      if (equal) return static_cast<int32_t>(p + 1);
      if (static_cast<unsigned char>(text[p]) >= 0x80) {
        if (p + 1 == text.size()) break;  // a lead byte with nothing after it
        p += 2;
      } else {
        p += 1;
      }
      if (p > text.size()) break;
    }
    return -1;
  };
  const std::string_view lead_bytes = "\x81\xCE\xE2\xA1";
  const std::string_view other_bytes = "AaeEnd.1";
  // The seed is fixed, unlike the sweeps that take theirs from SweepSeed, so a failing round comes
  // back on the next run with the same library.
  std::mt19937 random(26);
  const auto pick = [&](std::string_view bytes) {
    return bytes[std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random)];
  };
  std::uniform_int_distribution<int> coin(0, 1);
  for (const std::size_t length : {0U, 1U, 2U, 3U, 17U, 255U, 683U, 4096U, 70000U}) {
    // The longest texts get 8 rounds instead of 200 to bound the cost of the bytewise scan.
    for (int round = 0; round < (length > 4096 ? 8 : 200); ++round) {
      // Half the texts are mostly lead bytes: runs of hundreds of them.
      std::bernoulli_distribution lead_byte(coin(random) == 1 ? 0.99 : 0.4);
      std::string text;
      for (std::size_t i = 0; i < length; ++i)
        text += pick(lead_byte(random) ? lead_bytes : other_bytes);
      std::string sought;
      if (!text.empty() && coin(random) == 1) {
        // A piece of the text itself, which often begins on a trail byte.
        const std::size_t at =
            std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random);
        // The piece is one or three bytes long; substr shortens it when it would run past the end.
        sought = text.substr(at, 1 + static_cast<std::size_t>(coin(random)) * 2);
      } else {
        // One to three bytes chosen freely, which often do not occur in the text, so the answer -1
        // is covered as well.
        for (int i = 0, n = 1 + coin(random) + coin(random); i < n; ++i)
          sought += pick(coin(random) == 1 ? lead_bytes : other_bytes);
      }
      for (const bool ignore_case : {false, true}) {
        SCOPED_TRACE(::testing::Message()
                     << "length " << length << ", round " << round << ", sought " << Quoted(sought)
                     << (ignore_case ? ", ignoring case" : ""));
        // ASSERT_EQ ends the test at the first difference, which keeps one fault from filling the
        // log with thousands of reports.
        ASSERT_EQ(FindText(text, sought, ignore_case), scan(text, sought, ignore_case));
      }
    }
  }
}

TEST(CharCodeTest, SignedFirstByte) {
  struct Case {
    std::string_view text;
    int32_t code;
  };
  // The first byte is read as a signed 8-bit number: 0xA1 is 161, and 161 - 256 gives -95. The
  // second byte has no effect, and an empty text gives 0, the same as a zero byte would.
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
  // The code is reduced to its low eight bits: 0x141 leaves 0x41, which is "A", and -1 leaves
  // 0xFF. When those bits are zero, as for 0 and 256, the result is an empty text and not a text
  // holding a zero byte.
  const Case cases[] = {{48, "0"},    {0, ""},        {256, ""},     {0x141, "A"},
                        {-1, "\xFF"}, {-128, "\x80"}, {0xA1, "\xA1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Plain(CharFromCode(c.code)), std::string(c.text));
  }
}

// Parts are joined as plain bytes, so a lead byte and a trail byte from separate parts come
// together as one character.
TEST(JoinTextsTest, ConcatenatesInOrder) {
  EXPECT_EQ(Plain(JoinTexts({"12", "", "3"})), "123");
  EXPECT_EQ(Plain(JoinTexts({"", ""})), "");
  EXPECT_EQ(Plain(JoinTexts({"\xA1", "\xC1", "-", "1"})), "\xA1\xC1-1");
  // Long parts make a result of 201 bytes, where the other cases stay within a few bytes.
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
  // The order is exactly -1, 0 or 1. Bytes compare as unsigned, so 0x80 comes after 0x7F; with
  // signed char it would come first. A default string_view has a null data pointer and must still
  // equal "".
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
    // Swapping the arguments must negate the result, which checks the opposite order without a
    // second table.
    EXPECT_EQ(CompareTexts(c.b, c.a), -c.order) << "swapped";
  }
}

}  // namespace
}  // namespace quorvix::text
