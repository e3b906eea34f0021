// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/paste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>

#include "core/base_switch.h"
#include "core/gbk.h"
#include "core/key_catalogue.h"
#include "tests/core/press.h"
#include "tests/support/form_snapshot.h"
#include "tests/support/memory_form.h"
#include "tests/support/texts.h"

namespace quorvix::core {
namespace {

using enum Control;
using testing::CaptionOf;
using testing::MemoryForm;
using testing::Quoted;
using testing::TakeSnapshot;
using testing::TextOf;
using testing::UnexpectedChanges;

// A form in the base with the display written.
MemoryForm FormIn(Base base, std::string_view display) {
  MemoryForm form;
  // Switching the base converts the display, so the text is written afterwards; the other way
  // round, the case would start from a converted text.
  SwitchBase(form, base);
  form.SetText(编辑框1, display);
  return form;
}

// The spaces are separate constants joined with + because a \x escape takes in every hexadecimal
// digit after it: "\x89" directly followed by "234" in one literal would not be read as the space
// and then 234.
constexpr std::string_view kThinSpace = "\xE2\x80\x89";
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

TEST(PasteTest, EntersTheNumberAsItsKeysWouldType) {
  const std::string thirty_two_ones(32, '1');
  struct Case {
    const char* name;
    Base base;
    std::string display;  // before the paste
    std::string clipboard;
    std::string after;
  };
  // The base decides how a mark is read. A comma groups digits in base 16, so "1,234" enters 1234,
  // but is the point in base 10, so "1,5" enters 1.5. "0b" is a prefix in base 2, while in base 16
  // "0b1" is three digits: 0 leaves the "0", B replaces it and 1 is appended, giving "B1".
  const Case cases[] = {
      {"HexWithPrefix", Base::kHexadecimal, "0", "0x1F", "1F"},
      {"HexWithUpperCasePrefix", Base::kHexadecimal, "0", "0X1f", "1F"},
      {"HexLowerCaseLetters", Base::kHexadecimal, "0", "deadbeef", "DEADBEEF"},
      {"HexUnderscores", Base::kHexadecimal, "0", "DEAD_BEEF", "DEADBEEF"},
      {"HexCommasGroup", Base::kHexadecimal, "0", "1,234", "1234"},
      {"HexZeroBIsDigits", Base::kHexadecimal, "0", "0b1", "B1"},
      {"HexAllOnes", Base::kHexadecimal, "0", "FFFF FFFF", "FFFFFFFF"},
      {"DecimalSpaceGroups", Base::kDecimal, "0", "1 234", "1234"},
      {"DecimalThinSpaceGroups", Base::kDecimal, "0", "1" + std::string(kThinSpace) + "234",
       "1234"},
      {"DecimalNarrowNoBreakSpaceGroups", Base::kDecimal, "0",
       "1" + std::string(kNarrowNoBreakSpace) + "234" + std::string(kNarrowNoBreakSpace) + "567",
       "1234567"},
      {"DecimalNoBreakSpaceGroups", Base::kDecimal, "0", "12" + std::string(kNoBreakSpace) + "345",
       "12345"},
      {"DecimalSurroundingSpaces", Base::kDecimal, "0", " \t 42\r\n", "42"},
      {"DecimalCommaIsThePoint", Base::kDecimal, "0", "1,5", "1.5"},
      {"DecimalPoint", Base::kDecimal, "0", "2.25", "2.25"},
      {"DecimalLongNumber", Base::kDecimal, "0", "123456789012345678901234567890",
       "123456789012345678901234567890"},
      {"BinaryWithPrefix", Base::kBinary, "0", "0b1010", "1010"},
      {"BinaryGroups", Base::kBinary, "0", "1111 0000", "11110000"},
      {"BinaryThirtyTwoDigits", Base::kBinary, "0", "0b" + thirty_two_ones, thirty_two_ones},
      {"OctalWithPrefix", Base::kOctal, "0", "0o777", "777"},
      {"OctalWordMax", Base::kOctal, "0", "37777777777", "37777777777"},
      // As typed: appended to the display, "0" replaced, a second point dropped.
      {"AppendsToTheDisplay", Base::kDecimal, "12", "34", "1234"},
      {"ZerosReplaceZero", Base::kDecimal, "0", "007", "7"},
      {"PointRuleAgainstTheDisplay", Base::kDecimal, "1.5", ".25", "1.525"},
      {"AppendsToAResult", Base::kHexadecimal, "1.#INF", "1", "1.#INF1"},
      {"ZeroOnZero", Base::kHexadecimal, "0", "0x0", "0"},
      {"SixtyFourCharacters", Base::kDecimal, "0", std::string(64, '7'), std::string(64, '7')},
      {"SixtyFourAfterTheSpacesGo", Base::kDecimal, "0", "  " + std::string(64, '7') + "\n",
       std::string(64, '7')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ": " + Quoted(c.clipboard) + " on " + Quoted(c.display));
    MemoryForm form = FormIn(c.base, c.display);
    form.SetCaption(kPointPresent);  // an earlier refusal, which a paste replaces
    // Taken after the caption is set and before the paste, so the comparison below covers the
    // paste alone.
    const testing::FormSnapshot before = TakeSnapshot(form);
    Paste(form, c.clipboard);
    EXPECT_EQ(TextOf(form, 编辑框1), c.after);
    EXPECT_EQ(CaptionOf(form), kWindowCaption);
    // The display and the caption may differ because both were just checked exactly; a change to
    // anything else on the form is reported.
    EXPECT_EQ(UnexpectedChanges(before, TakeSnapshot(form), testing::kDisplay | testing::kCaption),
              "");
    EXPECT_TRUE(form.waits.empty()) << "a paste enters at once, without a pause per digit";
  }
}

TEST(PasteTest, RefusedPasteChangesOnlyTheCaptionWhichSaysWhy) {
  struct Case {
    const char* name;
    Base base;
    std::string display;
    std::string clipboard;
    std::string_view caption;
  };
  // A refusal is for the whole paste, even where its first keys would fit. "FFFFF" on "FFFF" is
  // within the word by itself, but together they make nine digits, so none is entered. "1,234.5"
  // has two points in base 10, where the comma is one too.
  const Case cases[] = {
      {"TrailingLetter", Base::kDecimal, "0", "12x", kNotANumberOfTheBase},
      {"Empty", Base::kDecimal, "5", "", kNotANumberOfTheBase},
      {"OnlySpaces", Base::kDecimal, "5", " \n ", kNotANumberOfTheBase},
      {"PrefixAlone", Base::kHexadecimal, "5", "0x", kNotANumberOfTheBase},
      {"HexPrefixInDecimal", Base::kDecimal, "0", "0x1F", kNotANumberOfTheBase},
      {"LetterInDecimal", Base::kDecimal, "0", "1e5", kNotANumberOfTheBase},
      {"MinusSign", Base::kDecimal, "0", "-5", kNotANumberOfTheBase},
      {"Expression", Base::kDecimal, "0", "1+2", kNotANumberOfTheBase},
      {"TwoPoints", Base::kDecimal, "0", "1,234.5", kNotANumberOfTheBase},
      {"FullWidthDigits", Base::kDecimal, "0", "\xEF\xBC\x91\xEF\xBC\x92", kNotANumberOfTheBase},
      {"LineBreakInside", Base::kDecimal, "0", "12\n34", kNotANumberOfTheBase},
      {"PointInHex", Base::kHexadecimal, "0", "1.5", kNotANumberOfTheBase},
      {"OctalPrefixInHex", Base::kHexadecimal, "0", "0o17", kNotANumberOfTheBase},
      {"TwoInBinary", Base::kBinary, "0", "0b102", kNotANumberOfTheBase},
      {"EightInOctal", Base::kOctal, "0", "0o8", kNotANumberOfTheBase},
      {"HexNineDigits", Base::kHexadecimal, "0", "123456789", kOutOfRange},
      {"HexPastTheWordWithGroups", Base::kHexadecimal, "0", "DEAD BEEF 0", kOutOfRange},
      {"HexAppendedPastTheWord", Base::kHexadecimal, "FFFF", "FFFFF", kOutOfRange},
      {"BinaryThirtyThreeDigits", Base::kBinary, "0", std::string(33, '1'), kOutOfRange},
      {"OctalPastTheWord", Base::kOctal, "0", "40000000000", kOutOfRange},
      {"SixtyFiveCharacters", Base::kDecimal, "0", std::string(65, '7'), kPasteTooLong},
      {"SixtyFiveThinSpaced", Base::kDecimal, "0",
       "1" +
           [] {
             std::string spaced;
             // With the leading "1" this makes 33 digits and 32 spaces, 65 characters in all. The
             // digits alone would stay under the limit of 64, so spaces between digits count
             // towards the length, unlike those around the number.
             for (int i = 0; i < 32; ++i) spaced += std::string(kThinSpace) + "1";
             return spaced;
           }(),
       kPasteTooLong},
      {"TenMillionDigits", Base::kDecimal, "0", std::string(10'000'000, '7'), kPasteTooLong},
  };
  for (const Case& c : cases) {
    // The text is cut to 80 bytes for the trace, because one case pastes ten million digits.
    SCOPED_TRACE(std::string(c.name) + ": " + Quoted(c.clipboard.substr(0, 80)));
    MemoryForm form = FormIn(c.base, c.display);
    const testing::FormSnapshot before = TakeSnapshot(form);
    Paste(form, c.clipboard);
    // The expected form is the earlier one with only the caption exchanged. Comparing without a
    // mask then checks the new caption and, at the same time, that the display and all else in the
    // snapshot stayed.
    testing::FormSnapshot expected = before;
    expected.caption = text::Text(c.caption);
    EXPECT_EQ(UnexpectedChanges(expected, TakeSnapshot(form)), "");
  }
}

// A paste leaves the pending operation as it is, so equals computes with the
// pasted second operand.
TEST(PasteTest, PendingOperationStays) {
  MemoryForm form;
  // After these keys the base is 16, A has moved to 编辑框2 and the display is back at "0", which the
  // pasted 5 replaces.
  testing::Press(form, "h A +");
  Paste(form, "0x5");
  EXPECT_EQ(TextOf(form, 编辑框1), "5");
  EXPECT_EQ(TextOf(form, 编辑框2), "A");
  // A + 5 is 15, shown as F in base 16.
  testing::Press(form, "=");
  EXPECT_EQ(TextOf(form, 编辑框1), "F");
}

// Only the keys enabled now: a key disabled by other means refuses its digit.
TEST(PasteTest, DisabledKeyRefusesItsCharacter) {
  MemoryForm form;
  form.SetDisabled(数字7, true);
  Paste(form, "17");
  // The 1 in front of the refused 7 has an enabled key, yet it is not entered either: a paste is
  // checked to its end before the display changes.
  EXPECT_EQ(TextOf(form, 编辑框1), "0");
  EXPECT_EQ(CaptionOf(form), kNotANumberOfTheBase);
  // A refusal leaves nothing behind: the next good paste enters normally and puts the window
  // caption back.
  Paste(form, "16");
  EXPECT_EQ(TextOf(form, 编辑框1), "16");
  EXPECT_EQ(CaptionOf(form), kWindowCaption);
}

// Whatever is pasted, an accepted paste shows what clicking its keys one by
// one shows, and a paste refused for the word leaves a key that would have
// done nothing. Random texts of the base's own keys (and a few others) on
// random displays, from a fixed seed.
TEST(PasteTest, AcceptedPasteEqualsTypingItsKeys) {
  struct BaseAlphabet {
    Base base;
    std::string_view typed;  // characters that type keys of the base
  };
  // No alphabet has an x or an o, and b occurs only where it is a digit, so no prefix is ever
  // formed and every pasted character types a key. The loop below relies on that when it
  // dereferences the result of FindTypedKey. Only base 10 has a point, so only there can a paste
  // hold two.
  const BaseAlphabet bases[] = {
      {Base::kBinary, "0000111"},
      {Base::kOctal, "01234567"},
      {Base::kDecimal, "0123456789."},
      {Base::kHexadecimal, "0123456789ABCDEFabcdef"},
  };
  // The long displays sit near the word limit: "FFFFFFF" has room for one more digit in base 16,
  // and the 28 binary digits for four more in base 2. "0" and "" exercise the rules for replacing
  // zero and for an empty display.
  const std::string_view displays[] = {"0", "",        "1",
                                       "7", "FFFFFFF", "1010101010101010101010101010"};
  std::mt19937 random(20240623);
  // Gives an index from 0 to bound - 1. The bound must not be 0, since bound - 1 would wrap round
  // to the largest std::size_t.
  const auto below = [&random](std::size_t bound) {
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
  };
  int accepted = 0;
  int out_of_range = 0;
  for (int round = 0; round < 4000; ++round) {
    const BaseAlphabet& alphabet = bases[below(std::size(bases))];
    std::string pasted;
    // The length runs from 1 to 12, so the empty paste, which is refused for another reason, does
    // not occur here.
    for (std::size_t n = 1 + below(12); n > 0; --n)
      pasted += alphabet.typed[below(alphabet.typed.size())];
    const std::string_view display = displays[below(std::size(displays))];
    SCOPED_TRACE("base " + std::to_string(static_cast<int>(alphabet.base)) + ", " + Quoted(pasted) +
                 " on " + Quoted(display));
    // Two forms in the same state: one takes the whole text at once, the other the same characters
    // as single clicks.
    MemoryForm pasting = FormIn(alphabet.base, display);
    MemoryForm typing = FormIn(alphabet.base, display);
    Paste(pasting, pasted);
    bool a_key_did_nothing = false;
    for (const char c : pasted) {
      const text::Text before = typing.Text(编辑框1);
      const KeyRow& key = *FindTypedKey(c);
      Click(typing, key);
      // A character key that leaves the display unchanged was refused for the word, with one
      // exception: 0 on "0" also changes nothing but is a normal entry, so a display of "0" is
      // left out.
      a_key_did_nothing |=
          key.role == KeyRole::kCharacter && typing.Text(编辑框1) == before && before != "0";
    }
    // The caption is the only sign of how the paste ended, so it selects which of the three
    // outcomes is checked.
    const std::string caption = CaptionOf(pasting);
    if (caption == kWindowCaption) {
      ++accepted;
      ASSERT_EQ(TextOf(pasting, 编辑框1), TextOf(typing, 编辑框1));
    } else if (caption == kOutOfRange) {
      ++out_of_range;
      ASSERT_TRUE(a_key_did_nothing) << "refused for the word, but every key typed";
      ASSERT_EQ(TextOf(pasting, 编辑框1), display);
    } else {
      ASSERT_EQ(caption, kNotANumberOfTheBase);
      // Each alphabet holds just characters its base accepts, so a text can fail to be a number
      // only through a second point.
      ASSERT_GT(std::ranges::count(pasted, '.'), 1) << "only two points refuse these keys";
    }
  }
  // The checks above run only in the branch a round takes, so a sample that hardly reached a
  // branch would pass without testing it. The bounds are well below the 4000 rounds because the
  // numbers drawn by std::uniform_int_distribution may differ between standard libraries even with
  // the same seed.
  EXPECT_GT(accepted, 1000) << "the sample reached few accepted pastes";
  EXPECT_GT(out_of_range, 100) << "the sample reached few pastes past the word";
}

}  // namespace
}  // namespace quorvix::core
