// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/base_switch.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "core/gbk.h"
#include "core/keypad_entry.h"
#include "tests/core/press.h"
#include "tests/core/sample_values.h"
#include "tests/support/form_snapshot.h"
#include "tests/support/memory_form.h"

namespace quorvix::core {
namespace {

using enum Control;
using testing::CaptionOf;
using testing::MemoryForm;
using testing::Press;
using testing::TakeSnapshot;
using testing::TextOf;
using testing::UnexpectedChanges;

// The keys reach the base from the initial base 10, type the display, and
// press the base key; the display is checked in the new base.
TEST(BaseSwitchTest, WorkedExamples) {
  struct Case {
    const char* name;
    const char* keys;  // signs of the keys, as testing::Keys reads them
    std::string display;
    std::string upper_line;
    std::string stored_base;
  };
  const Case cases[] = {
      {"DecimalToHex", "255h", "FF", "255", "16"},
      {"HexToBinary", "hFFb", "11111111", "FF", "2"},
      {"BinaryToOctal", "b11111111o", "377", "11111111", "8"},
      {"OctalToDecimal", "o377d", "255", "377", "10"},
      {"ZeroStaysZero", "b", "0", "0", "2"},
      {"ZeroStaysZeroThroughEveryBase", "bohd", "0", "0", "10"},
      {"HexAllOnesIsMinusOne", "hFFFFFFFFd", "-1", "FFFFFFFF", "10"},
      {"HexTopBitIsInt32Min", "h80000000d", "-2147483648", "80000000", "10"},
      {"DecimalWordMaxIsAllOnes", "4294967295h", "FFFFFFFF", "4294967295", "16"},
      {"DecimalWordMaxInOctal", "4294967295o", "37777777777", "4294967295", "8"},
      {"DecimalTwoTo31IsTheTopBit", "2147483648b", "1" + std::string(31, '0'), "2147483648", "2"},
      {"NegativeZeroIsZero", "0-5=<<0h", "0", "0", "16"},  // -0, pending 0 - -0
      {"EmptyDisplayStaysEmptyInBinary", "5<b", "", "", "2"},
      {"EmptyDisplayBecomesZeroInDecimal", "b1<d", "0", "", "10"},
      // While the subtraction is pending its first operand 0 is converted too.
      {"NegativeDecimalToBinary", "0-1=b", std::string(32, '1'), "0", "2"},
      {"NegativeDecimalToOctal", "0-1=o", "37777777777", "0", "8"},
      {"NegativeDecimalToHex", "0-2=h", "FFFFFFFE", "0", "16"},
      // 2^31, past the signed range, converts as its 32-bit pattern.
      {"Int32OverflowToHex", "2147483647+1=h", "80000000", "7FFFFFFF", "16"},
      {"Int32MinToHex", "0-2147483648=h", "80000000", "0", "16"},
      {"HexToOctal", "hABo", "253", "AB", "8"},
      {"OctalToHex", "o77h", "3F", "77", "16"},
      {"BinaryToHex", "b1010h", "A", "1010", "16"},
      {"OctalToBinary", "o5b", "101", "5", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ": " + c.keys);
    MemoryForm form;
    Press(form, c.keys);
    EXPECT_EQ(TextOf(form, 编辑框1), c.display);
    EXPECT_EQ(TextOf(form, 编辑框2), c.upper_line);
    EXPECT_EQ(TextOf(form, 编辑框3), c.stored_base);
    EXPECT_EQ(CaptionOf(form), kWindowCaption);
  }
}

// Digits outside the old base, which only the keyboard can type, count with
// their face value.
TEST(BaseSwitchTest, ForeignDigitsCountWithTheirFaceValue) {
  MemoryForm form;
  Press(form, {二进制, 数字1});
  CharacterKey(form, '2');
  Press(form, {十进制});
  EXPECT_EQ(TextOf(form, 编辑框1), "4");
  EXPECT_EQ(TextOf(form, 编辑框2), "12");
}

// Base 10 -> 2, 8 or 16 -> base 10 gives back every 32-bit value; the
// expected text is the standard library's decimal form.
TEST(BaseSwitchTest, RoundTripThroughEachBaseKeepsEveryInt32Value) {
  for (Base base : {Base::kBinary, Base::kOctal, Base::kHexadecimal}) {
    for (int32_t value : testing::SampleInt32Values()) {
      SCOPED_TRACE("base " + std::to_string(static_cast<int>(base)) + ", value " +
                   std::to_string(value));
      MemoryForm form;
      const std::string decimal = std::to_string(value);
      form.SetText(编辑框1, decimal);
      SwitchBase(form, base);
      const std::string digits = TextOf(form, 编辑框1);
      ASSERT_FALSE(digits.empty()) << "the display \"0\" stays \"0\"; no value may vanish";
      SwitchBase(form, Base::kDecimal);
      ASSERT_EQ(TextOf(form, 编辑框1), decimal);
      ASSERT_EQ(TextOf(form, 编辑框2), digits);
    }
  }
}

// Between bases 2, 8 and 16 the 32-bit pattern is kept too.
TEST(BaseSwitchTest, RoundTripAmongNonDecimalBases) {
  for (int32_t value : testing::SampleInt32Values()) {
    SCOPED_TRACE("value " + std::to_string(value));
    MemoryForm form;
    form.SetText(编辑框1, std::to_string(value));
    SwitchBase(form, Base::kHexadecimal);
    const std::string hex = TextOf(form, 编辑框1);
    SwitchBase(form, Base::kBinary);
    SwitchBase(form, Base::kOctal);
    SwitchBase(form, Base::kHexadecimal);
    ASSERT_EQ(TextOf(form, 编辑框1), hex);
    SwitchBase(form, Base::kDecimal);
    ASSERT_EQ(TextOf(form, 编辑框1), std::to_string(value));
  }
}

// The key states of each base, written out here on their own as a check of
// DisabledIn; the other tests take the states from DisabledIn.
struct KeyStates {
  Base base;
  Control base_key;
  const char* stored_base;
  bool digits_2_to_7, digits_8_9, letters, point;  // true: disabled
};
constexpr KeyStates kKeyStates[] = {
    {Base::kBinary, 二进制, "2", true, true, true, true},
    {Base::kOctal, 八进制, "8", false, true, true, true},
    {Base::kDecimal, 十进制, "10", false, false, true, false},
    {Base::kHexadecimal, 十六进制, "16", false, false, false, true},
};

bool ExpectedDisabled(const KeyStates& states, Control key) {
  switch (key) {
    case 数字2:
    case 数字3:
    case 数字4:
    case 数字5:
    case 数字6:
    case 数字7:
      return states.digits_2_to_7;
    case 数字8:
    case 数字9:
      return states.digits_8_9;
    case 字母A:
    case 字母B:
    case 字母C:
    case 字母D:
    case 字母E:
    case 字母F:
      return states.letters;
    case 小数点:
      return states.point;
    case 二进制:
    case 八进制:
    case 十进制:
    case 十六进制:
      return key == states.base_key;
    default:
      return false;
  }
}

TEST(BaseSwitchTest, DisabledTablePerBase) {
  for (const KeyStates& states : kKeyStates) {
    for (std::size_t i = 0; i < kControlCount; ++i) {
      const auto key = static_cast<Control>(i);
      SCOPED_TRACE(std::string(states.stored_base) + ", " + std::string(ControlNameBytes(key)));
      EXPECT_EQ(DisabledIn(states.base, key), ExpectedDisabled(states, key));
    }
    EXPECT_EQ(BaseKey(states.base), states.base_key);
  }
}

// From every base to every other, the switch leaves exactly the key states of
// the new base, whichever base came before.
TEST(BaseSwitchTest, SwitchSetsTheKeyStatesOfTheNewBase) {
  for (const KeyStates& from : kKeyStates) {
    for (const KeyStates& to : kKeyStates) {
      if (from.base == to.base) continue;
      SCOPED_TRACE(std::string(from.stored_base) + " -> " + to.stored_base);
      MemoryForm form;
      Press(form, {from.base_key, to.base_key});
      EXPECT_EQ(TextOf(form, 编辑框3), to.stored_base);
      for (std::size_t i = 0; i < kControlCount; ++i) {
        const auto key = static_cast<Control>(i);
        EXPECT_EQ(form.Disabled(key), DisabledIn(to.base, key)) << ControlNameBytes(key);
      }
    }
  }
}

// The layout starts in the base-10 state.
TEST(BaseSwitchTest, InitialStateIsTheDecimalRow) {
  MemoryForm form;
  for (std::size_t i = 0; i < kControlCount; ++i) {
    const auto key = static_cast<Control>(i);
    EXPECT_EQ(form.Disabled(key), DisabledIn(Base::kDecimal, key)) << ControlNameBytes(key);
  }
  EXPECT_EQ(TextOf(form, 编辑框3), "10");
}

TEST(BaseSwitchTest, DisplayWithPointIsRefused) {
  struct Case {
    const char* name;
    std::vector<Control> setup;
    Control key;
  };
  const Case cases[] = {
      {"DecimalFractionToHex", {数字1, 数字2, 小数点, 数字5}, 十六进制},
      {"DecimalFractionToBinary", {数字1, 小数点}, 二进制},
      {"ResultWithFractionToOctal", {数字7, 除号, 数字2, 等号}, 八进制},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryForm form;
    Press(form, c.setup);
    const testing::FormSnapshot before = TakeSnapshot(form);
    Press(form, {c.key});
    testing::FormSnapshot expected = before;
    expected.caption = text::Text(kPointPresent);
    EXPECT_EQ(UnexpectedChanges(expected, TakeSnapshot(form)), "");
  }
}

// A point typed by the keyboard on a hexadecimal display is refused too.
TEST(BaseSwitchTest, PointFromTheKeyboardIsRefused) {
  MemoryForm form;
  Press(form, {十六进制, 字母A});
  DecimalPoint(form);
  const testing::FormSnapshot before = TakeSnapshot(form);
  Press(form, {十进制});
  EXPECT_EQ(CaptionOf(form), kPointPresent);
  testing::FormSnapshot expected = before;
  expected.caption = text::Text(kPointPresent);
  EXPECT_EQ(UnexpectedChanges(expected, TakeSnapshot(form)), "");
}

// The message stays through other keys and goes with the next completed switch.
TEST(BaseSwitchTest, MessageStaysUntilTheNextCompletedSwitch) {
  MemoryForm form;
  Press(form, {数字1, 小数点, 二进制, 八进制});
  EXPECT_EQ(CaptionOf(form), kPointPresent);
  Press(form, {数字5, 加号, 数字2, 等号, 清空, 数字9});
  EXPECT_EQ(CaptionOf(form), kPointPresent);
  Press(form, {八进制});
  EXPECT_EQ(CaptionOf(form), kWindowCaption);
  EXPECT_EQ(TextOf(form, 编辑框1), "11");
}

// With 编辑框3 naming the pressed base, or none of the four, nothing changes.
TEST(BaseSwitchTest, UnmatchedStoredBaseChangesNothing) {
  struct Case {
    const char* stored_base;
    Base key;
  };
  const Case cases[] = {
      {"10", Base::kDecimal}, {"16", Base::kHexadecimal}, {"2", Base::kBinary},
      {"8", Base::kOctal},    {"abc", Base::kBinary},     {"", Base::kHexadecimal},
      {"10 ", Base::kOctal},  {"016", Base::kDecimal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("stored \"") + c.stored_base + "\"");
    MemoryForm form;
    form.SetText(编辑框1, "123");
    form.SetText(编辑框3, c.stored_base);
    form.SetCaption("other");
    const testing::FormSnapshot before = TakeSnapshot(form);
    SwitchBase(form, c.key);
    EXPECT_EQ(UnexpectedChanges(before, TakeSnapshot(form)), "");
  }
}

// Base switching reads 编辑框3, not the key states: a base typed into the box
// is the base converted from.
TEST(BaseSwitchTest, OldBaseComesFromTheStoredText) {
  MemoryForm form;
  form.SetText(编辑框1, "11");
  form.SetText(编辑框3, "2");
  SwitchBase(form, Base::kHexadecimal);
  EXPECT_EQ(TextOf(form, 编辑框1), "3");
}

// While an operation is pending a switch converts its first operand too, and
// leaves the sign and the code alone.
TEST(BaseSwitchTest, PendingOperationKeepsSignAndCode) {
  MemoryForm form;
  Press(form, {数字5, 乘号, 数字1, 数字2, 十六进制});
  EXPECT_EQ(TextOf(form, 编辑框1), "C");
  EXPECT_EQ(TextOf(form, 编辑框2), "5");
  EXPECT_EQ(TextOf(form, 编辑框4), kTimesSign);
  EXPECT_EQ(form.SelectedIndex(), 2);
}

// The pending operation survives a switch: the first operand is converted by
// the display's rules, so equals computes the numbers the user typed. With
// nothing pending the upper line takes the old display.
TEST(BaseSwitchTest, PendingFirstOperandIsConvertedByTheDisplaysRules) {
  struct Case {
    const char* name;
    const char* keys;
    std::string upper_line;
    std::string display;
  };
  const Case cases[] = {
      {"TenPlusFiveInHex", "10+5h", "A", "5"},
      {"TenPlusFiveInHexEquals", "10+5h=", "A", "F"},
      {"HexProductInDecimal", "hFF*2d=", "255", "510"},
      {"ThroughEveryBase", "100-1bohd=", "100", "99"},
      {"NegativeFirstOperand", "0-7=-1h", "FFFFFFF9", "1"},
      {"NegativeFirstOperandBack", "0-7=-1hd=", "-7", "-8"},
      {"ZeroFirstOperandStaysZero", "+5b", "0", "101"},
      {"EmptyFirstOperandStaysEmpty", "5<+3h", "", "3"},
      {"EmptyFirstOperandBecomesZeroInDecimal", "b1<+1d", "0", "1"},
      {"AfterClearTheOldDisplay", "5+3!7h", "7", "7"},
      {"OperatorReplacedStillPending", "2+3*4h=", "3", "C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ": " + c.keys);
    MemoryForm form;
    Press(form, c.keys);
    EXPECT_EQ(TextOf(form, 编辑框2), c.upper_line);
    EXPECT_EQ(TextOf(form, 编辑框1), c.display);
    EXPECT_EQ(CaptionOf(form), kWindowCaption);
  }
}

// Leaving base 10, a display (or a pending first operand) that is no whole
// number written in digits inside -2^31 .. 2^32 - 1 is not converted: nothing
// but the caption changes, and the caption says why.
TEST(BaseSwitchTest, WhatDoesNotConvertExactlyIsRefused) {
  struct Case {
    const char* name;
    const char* keys;  // the last key is the refused switch
    std::string_view caption;
  };
  const Case cases[] = {
      {"ThirtyBillion", "30000000000h", kOutOfRange},
      {"TwoTo32", "65536*65536=h", kOutOfRange},
      {"TwoTo32PlusOne", "4294967297o", kOutOfRange},
      {"BelowInt32Min", "0-2147483649=b", kOutOfRange},
      {"ExponentFormLarge", "10000000*1000000=h", kOutOfRange},
      {"ExponentFormSmall", "1/100000=h", kNotWholeNumber},
      {"ExponentFormCutByBackspace", "10000000*1000000=<<h", kNotWholeNumber},
      {"SignAlone", "0-5=<o", kNotWholeNumber},
      {"Infinity", "5/0=h", kPointPresent},
      {"Indefinite", "0/0=b", kPointPresent},
      {"PendingFirstOperandOutOfRange", "4294967296+1h", kOutOfRange},
      {"PendingFirstOperandWithPoint", "2.5+1h", kPointPresent},
      {"PendingFirstOperandExponentForm", "1/100000=+1b", kNotWholeNumber},
      {"InfinityInHexToDecimal", "hFF/0=d", kPointPresent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ": " + c.keys);
    MemoryForm form;
    const std::vector<Control> keys = testing::Keys(c.keys);
    Press(form, std::span(keys).first(keys.size() - 1));
    const testing::FormSnapshot before = TakeSnapshot(form);
    Press(form, {keys.back()});
    testing::FormSnapshot expected = before;
    expected.caption = text::Text(c.caption);
    EXPECT_EQ(UnexpectedChanges(expected, TakeSnapshot(form)), "");
    // Every base key refuses it alike.
    for (Control key : {二进制, 八进制, 十进制, 十六进制}) {
      if (form.Disabled(key)) continue;
      Press(form, {key});
      EXPECT_EQ(UnexpectedChanges(expected, TakeSnapshot(form)), "") << ControlNameBytes(key);
    }
  }
}

// The key of the current base is disabled and delivers no click: with another
// base typed into 编辑框3, a delivered click would convert the display.
TEST(BaseSwitchTest, CurrentBaseKeyDeliversNothing) {
  for (const KeyStates& states : kKeyStates) {
    SCOPED_TRACE(states.stored_base);
    MemoryForm form;
    Press(form, {states.base_key, 数字1, 数字1});
    form.SetText(编辑框3, states.base == Base::kDecimal ? "16" : "10");
    form.SetCaption("other");
    const testing::FormSnapshot before = TakeSnapshot(form);
    Press(form, {states.base_key});
    EXPECT_EQ(UnexpectedChanges(before, TakeSnapshot(form)), "");
  }
}

}  // namespace
}  // namespace quorvix::core
