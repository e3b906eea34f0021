// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/keypad_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base_switch.h"
#include "tests/core/press.h"
#include "tests/support/form_snapshot.h"
#include "tests/support/memory_form.h"

namespace quorvix::core {
namespace {

using enum Control;
using testing::MemoryForm;
using testing::Press;

std::string Display(const Form& form) { return testing::TextOf(form, 编辑框1); }

// Each case writes its starting display straight into 编辑框1, so a text that only a calculation
// leaves, such as "1e+013" or "1.#INF", can be edited without computing it first.
TEST(KeypadEntryTest, KeysEditTheDisplay) {
  struct Case {
    const char* name;
    std::string display;
    // Must have as many entries as after: the loop walks keys and reads after at the same index,
    // so a shorter after would be read past its end.
    std::vector<Control> keys;
    std::vector<std::string> after;  // the display after each key
  };
  // Zero is replaced only when the whole display is exactly "0". "0.0" and "00" also read as zero,
  // but a 1 is appended to them and gives "0.01" and "001". An empty display is not treated as "0"
  // either: a point gives ".", not "0.".
  const Case cases[] = {
      {"DigitReplacesZero", "0", {数字7}, {"7"}},
      {"LetterReplacesZero", "0", {字母A}, {"A"}},
      {"ZeroOnZeroStaysZero", "0", {数字0}, {"0"}},
      {"PointAfterZero", "0", {小数点}, {"0."}},
      {"BackspaceOnZeroEmpties", "0", {退格}, {""}},
      {"ZeroAfterPointIsAppended", "0.", {数字0, 数字5}, {"0.0", "0.05"}},
      {"DigitOnEmpty", "", {数字5}, {"5"}},
      {"ZeroOnEmpty", "", {数字0}, {"0"}},
      {"PointOnEmptyGetsNoZero", "", {小数点}, {"."}},
      {"BackspaceOnEmptyStaysEmpty", "", {退格}, {""}},
      {"SecondPointRefused", "1.5", {小数点, 数字2}, {"1.5", "1.52"}},
      {"BackspaceNeverWritesZero", "12", {退格, 退格, 退格}, {"1", "", ""}},
      {"AppendsToNegativeResult", "-5", {数字3}, {"-53"}},
      {"AppendsToFractionResult", "0.3333333333333", {数字5}, {"0.33333333333335"}},
      {"PointAfterExponentResult", "1e+013", {小数点}, {"1e+013."}},
      {"PointRefusedOnInfinity", "1.#INF", {小数点, 数字7}, {"1.#INF", "1.#INF7"}},
      {"ZeroPointZeroIsNotSpecial", "0.0", {数字1}, {"0.01"}},
      {"AppendsAfterZeroWithText", "00", {数字1}, {"001"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryForm form;
    // A click on a disabled key delivers nothing, so LetterReplacesZero needs 字母A enabled before
    // the press.
    form.SetDisabled(字母A, false);  // the keys do not depend on the base
    form.SetText(编辑框1, c.display);
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      // One key per call, so that the display between keys is checked too: "12" under three
      // backspaces must pass through "1" and "" and then stay empty.
      Press(form, {c.keys[i]});
      EXPECT_EQ(Display(form), c.after[i])
          << "after key " << i + 1 << " (" << ControlNameBytes(c.keys[i]) << ")";
    }
  }
}

// Bases 2, 8 and 16 hold one 32-bit word: a digit that would take the
// display past 2^32 - 1 does nothing (it still pauses). Base 10 takes any
// number of digits, and texts that are no digits of the base take more.
TEST(KeypadEntryTest, DigitsStopAtTheWordInBasesTwoEightAndSixteen) {
  // In base 2 this is 2^32 - 1, the largest value that fits the word.
  const std::string thirty_two_ones(32, '1');
  // In base 2 this is 2^31. It fits the word, but one more 0 would double it to 2^32, one past the
  // limit, so even a zero must be refused.
  const std::string one_and_31_zeros = "1" + std::string(31, '0');
  struct Case {
    const char* name;
    Base base;
    std::string display;  // before the keys
    const char* keys;     // signs of the keys, as testing::Keys reads them
    std::string after;
  };
  // The limit is on the value, not on the number of digits. In base 8, "3777777777" is 2^29 - 1
  // and takes one 7 to become 2^32 - 1, while "4000000000" is 2^29 and refuses even a 0, since
  // that would make 2^32. In base 16, leading zeros add no value, so "00000000F" still takes an F.
  const Case cases[] = {
      {"HexTakesEightDigits", Base::kHexadecimal, "0", "123456789", "12345678"},
      {"HexAllOnesTakesNoMore", Base::kHexadecimal, "FFFFFFFF", "F0", "FFFFFFFF"},
      {"HexZeroAfterEightDigits", Base::kHexadecimal, "10000000", "0", "10000000"},
      {"HexLeadingZerosDoNotCount", Base::kHexadecimal, "00000000F", "F", "00000000FF"},
      {"HexZeroStillReplaced", Base::kHexadecimal, "0", "0", "0"},
      {"OctalUpToTheWord", Base::kOctal, "3777777777", "77", "37777777777"},
      {"OctalPastTheWord", Base::kOctal, "4000000000", "0", "4000000000"},
      {"OctalTwelfthDigit", Base::kOctal, "17777777777", "7", "17777777777"},
      {"BinaryThirtyTwoDigits", Base::kBinary, thirty_two_ones, "1", thirty_two_ones},
      {"BinaryThirtyThirdZero", Base::kBinary, one_and_31_zeros, "0", one_and_31_zeros},
      {"BinaryThirtyFirstDigitTaken", Base::kBinary, std::string(30, '1'), "11", thirty_two_ones},
      {"DecimalHasNoWord", Base::kDecimal, "9999999999", "99", "999999999999"},
      {"InfinityTextTakesDigits", Base::kHexadecimal, "1.#INF", "12345678", "1.#INF12345678"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ": " + c.display + " then " + c.keys);
    MemoryForm form;
    // The switch has to come before the display is written, because switching the base converts
    // the display.
    SwitchBase(form, c.base);
    form.SetText(编辑框1, c.display);
    // Drops any wait recorded during the setup, so that the count below covers the tested keys
    // alone.
    form.waits.clear();
    Press(form, c.keys);
    EXPECT_EQ(Display(form), c.after);
    // Each sign in keys stands for one key, so the string length is the number of presses. Refused
    // digits count as well: "123456789" in base 16 needs nine waits although the ninth digit
    // changes nothing.
    EXPECT_EQ(form.waits.size(), std::string_view(c.keys).size()) << "every digit pauses";
  }
}

// The character keys and backspace change nothing but the display.
TEST(KeypadEntryTest, TouchesOnlyTheDisplay) {
  MemoryForm form;
  // The index and the sign are written by the test itself, so a key that reset or rewrote either
  // of them would be noticed below. The texts of 编辑框2 and 编辑框3 are those the form starts with.
  form.SetSelectedIndex(2);
  form.SetText(编辑框4, "+");
  Press(form, {数字1, 小数点, 数字2, 退格});
  EXPECT_EQ(Display(form), "1.");
  EXPECT_EQ(std::string(form.Text(编辑框2)), "0");
  EXPECT_EQ(std::string(form.Text(编辑框4)), "+");
  EXPECT_EQ(std::string(form.Text(编辑框3)), "10");
  EXPECT_EQ(form.SelectedIndex(), 2);
}

// A form that logs, in order, the waits and the reads of the display.
class LoggingForm : public MemoryForm {
 public:
  // Only reads of 编辑框1 are logged, so reading another control does not disturb the expected order.
  // The log is mutable because this override is const.
  text::Text Text(Control box) const override {
    if (box == 编辑框1) log.push_back("read");
    return MemoryForm::Text(box);
  }
  void Delay(int32_t milliseconds) override {
    log.push_back("Delay " + std::to_string(milliseconds));
    MemoryForm::Delay(milliseconds);
  }
  void DelayWithEvents(int32_t milliseconds) override {
    log.push_back("DelayWithEvents " + std::to_string(milliseconds));
    MemoryForm::DelayWithEvents(milliseconds);
  }
  mutable std::vector<std::string> log;
};

// The order matters most for backspace: its wait lets other clicks run, and a text read before the
// wait would miss what such a click wrote. The whole log is compared, so a second read or an extra
// wait fails as well.
TEST(KeypadEntryTest, WaitComesBeforeTheRead) {
  struct Case {
    Control key;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {数字9, {"Delay 100", "read"}},
      {字母F, {"Delay 100", "read"}},
      {小数点, {"read"}},
      {退格, {"DelayWithEvents 100", "read"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ControlNameBytes(c.key));
    LoggingForm form;
    form.SetDisabled(c.key, false);
    Press(form, {c.key});
    EXPECT_EQ(form.log, c.log);
  }
}

TEST(KeypadEntryTest, EveryCharacterKeyPausesWithoutEvents) {
  MemoryForm form;
  // The zero comes last so that it is appended; pressed first, it would leave the starting "0" as
  // it is and the display would show nine digits.
  Press(form, {数字1, 数字2, 数字3, 数字4, 数字5, 数字6, 数字7, 数字8, 数字9, 数字0});
  EXPECT_EQ(Display(form), "1234567890");
  ASSERT_EQ(form.waits.size(), 10u);
  int32_t total = 0;
  for (const MemoryForm::Wait& wait : form.waits) {
    EXPECT_FALSE(wait.with_events);
    total += wait.milliseconds;
  }
  EXPECT_EQ(total, 1000);
}

// A click that arrives during the backspace wait runs to its end inside it;
// the backspace then cuts the display as that click left it.
TEST(KeypadEntryTest, ClickDuringBackspaceWaitRunsFirst) {
  struct Case {
    const char* name;
    Control click;
    std::string display;
  };
  // The trace for 数字3: "12" becomes "123" during the wait, then the cut gives "12". 清空 leaves "0",
  // which is cut to "". A nested 退格 leaves "1", and the outer one then cuts that to "".
  const Case cases[] = {
      {"DigitAppendedThenRemoved", 数字3, "12"},
      {"PointAppendedThenRemoved", 小数点, "12"},
      {"ClearThenCut", 清空, ""},
      {"NestedBackspaceCutsTwice", 退格, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryForm form;
    form.SetText(编辑框1, "12");
    form.during_wait_with_events = [&form, &c] { Press(form, {c.click}); };
    Press(form, {退格});
    EXPECT_EQ(Display(form), c.display);
    ASSERT_FALSE(form.waits.empty());
    // The nested click can add waits of its own, such as a digit's, so only the first wait is
    // checked; it has to be the one of the outer backspace.
    EXPECT_TRUE(form.waits.front().with_events);
    EXPECT_EQ(form.waits.front().milliseconds, 100);
  }
}

// The keyboard reaches the procedures whatever the key states: in base 2 the
// disabled 数字7 delivers no click, but the procedure appends "7".
TEST(KeypadEntryTest, ProceduresIgnoreDisabledKeys) {
  struct Case {
    const char* name;
    Base base;
    Control key;
    // A plain function pointer: DecimalPoint fits as it is, while CharacterKey also needs its
    // character and is therefore wrapped in a lambda without captures.
    void (*procedure)(Form&);
    std::string after;
  };
  const Case cases[] = {
      {"DigitSevenInBaseTwo", Base::kBinary, 数字7, [](Form& f) { CharacterKey(f, '7'); }, "17"},
      {"PointInBaseSixteen", Base::kHexadecimal, 小数点, DecimalPoint, "1."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryForm form;
    SwitchBase(form, c.base);
    Press(form, {数字1});
    // Stops the test if the key is enabled, since the click below would then edit the display and
    // prove nothing about disabled keys.
    ASSERT_TRUE(form.Disabled(c.key));
    // Forgets the wait of 数字1, so that the check for no waits sees only the click on the disabled
    // key.
    form.waits.clear();
    Press(form, {c.key});
    EXPECT_EQ(Display(form), "1") << "a click on a disabled key delivers nothing";
    EXPECT_TRUE(form.waits.empty());
    c.procedure(form);
    EXPECT_EQ(Display(form), c.after);
  }
}

}  // namespace
}  // namespace quorvix::core
