// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/pending_operation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base_switch.h"
#include "core/gbk.h"
#include "core/keypad_entry.h"
#include "tests/core/press.h"
#include "tests/support/form_snapshot.h"
#include "tests/support/memory_form.h"

namespace quorvix::core {
namespace {

using enum Control;
using testing::MemoryForm;
using testing::Press;
using testing::TakeSnapshot;
using testing::TextOf;
using testing::UnexpectedChanges;

const std::string kTimes(kTimesSign);
const std::string kDivide(kDivideSign);

// Each case starts on a fresh form, presses the key of its base and then the
// keys; the three display lines are checked after the last key.
struct Computation {
  const char* name;
  const char* keys;  // signs of the keys, as testing::Keys reads them
  std::string display;
  std::string first_operand;  // 编辑框2
  std::string sign;           // 编辑框4
};

void RunComputations(const char* base_key, const std::vector<Computation>& cases) {
  for (const Computation& c : cases) {
    SCOPED_TRACE(std::string("base key ") + base_key + ", " + c.name + ": " + c.keys);
    MemoryForm form;
    Press(form, base_key);
    Press(form, c.keys);
    EXPECT_EQ(TextOf(form, 编辑框1), c.display);
    EXPECT_EQ(TextOf(form, 编辑框2), c.first_operand);
    EXPECT_EQ(TextOf(form, 编辑框4), c.sign);
  }
}

const std::string kTwoTo16 = "1" + std::string(16, '0');

TEST(EqualsTest, WorkedExamplesInBaseTen) {
  const std::vector<Computation> cases = {
      {"Add", "12+30=", "42", "12", "+"},
      {"RepeatedAdd", "12+30==", "54", "12", "+"},
      {"DivideWithFraction", "7/2=", "3.5", "7", kDivide},
      {"OneThird", "1/3=", "0.3333333333333", "1", kDivide},
      {"TwoThirds", "2/3=", "0.6666666666667", "2", kDivide},
      {"ThirteenDigits", "100/7=", "14.28571428571", "100", kDivide},
      {"FractionalOperandsKeepTheirFraction", "2.5+1.5=", "4", "2.5", "+"},
      {"NegativeResult", "3-5=", "-2", "3", "-"},
      {"LargeProduct", "99999*99999=", "9999800001", "99999", kTimes},
      {"SecondOperatorDropsTheFirst", "2+3+4=", "7", "3", "+"},
      {"ResultAsFirstOperand", "2+3=*4=", "20", "5", kTimes},
      {"FractionResultAsOperand", "7/2=+1=", "4.5", "3.5", "+"},
      {"OperatorTwiceTakesZero", "5++3=", "3", "0", "+"},
      {"AddNothing", "5+=", "5", "5", "+"},
      {"MultiplyByNothing", "5*=", "0", "5", kTimes},
      {"FractionFirstOperandKept", "3.9*2=", "7.8", "3.9", kTimes},
      {"ExponentFormLarge", "99999999*99999999=", "9.9999998e+015", "99999999", kTimes},
      // The exponent form reads back as the number it shows.
      {"ExponentFormAsOperand", "99999999*99999999=+1=", "9.9999998e+015", "9.9999998e+015", "+"},
      {"ExponentFormSmallAsOperand", "1/100000=*100000=", "1", "1e-005", kTimes},
      {"ExponentFormSmall", "1/100000=", "1e-005", "1", kDivide},
      {"DigitAppendsToResult", "5+3=1", "81", "5", "+"},
      {"OperandsBeyond32BitsStayWhole", "4294967297+1=", "4294967298", "4294967297", "+"},
      {"BeyondInt32Max", "3000000000+1=", "3000000001", "3000000000", "+"},
      {"TenDigits", "9999999999+1=", "10000000000", "9999999999", "+"},
      {"Int32MaxPlusOneStaysExact", "2147483647+1=", "2147483648", "2147483647", "+"},
      {"NegativeFractionOperand", "0-2.5=*2=", "-5", "-2.5", kTimes},
      {"EmptyOperandReadsZero", "5<+3=", "3", "", "+"},
  };
  RunComputations("d", cases);
}

TEST(EqualsTest, DivisionByZeroInBaseTen) {
  const std::vector<Computation> cases = {
      {"PositiveOverZero", "5/0=", "1.#INF", "5", kDivide},
      {"PositiveOverNothing", "5/=", "1.#INF", "5", kDivide},
      {"NegativeOverZero", "0-5=/0=", "-1.#INF", "-5", kDivide},
      {"ZeroOverZero", "0/0=", "-1.#IND", "0", kDivide},
      // A later equals reads a special text as the number it begins with:
      // "1.#INF" as 1, "-1.#INF" and "-1.#IND" as -1.
      {"InfinityReadAsOne", "5/0=+1=", "2", "1.#INF", "+"},
      {"NegativeInfinityReadAsMinusOne", "0-5=/0=+1=", "0", "-1.#INF", "+"},
      {"IndefiniteReadAsMinusOne", "0/0=*3=", "-3", "-1.#IND", kTimes},
  };
  RunComputations("d", cases);
}

TEST(EqualsTest, WorkedExamplesInBaseTwo) {
  const std::vector<Computation> cases = {
      {"Add", "101+11=", "1000", "101", "+"},
      {"QuotientTruncated", "110/100=", "1", "110", kDivide},
      {"ZeroResultShowsZero", "101-101=", "0", "101", "-"},
      {"NegativeResultShowsLow32Bits", "0-1=", std::string(32, '1'), "0", "-"},
      {"NegativeResultMinusTwo", "1-11=", std::string(31, '1') + "0", "1", "-"},
      {"DivisionByZeroSaysSo", "1/0=", "1.#INF", "1", kDivide},
      {"TwoTo32ShowsZero", "10000000000000000*10000000000000000=", "0", kTwoTo16, kTimes},
      {"ProductKeepsLow32Bits", "10000000000000000*10000000000000001=", kTwoTo16, kTwoTo16, kTimes},
      // A negative result is read back by the next equals: -1 + 1 = 0.
      {"NegativeResultReadBack", "0-1=+1=", "0", std::string(32, '1'), "+"},
  };
  RunComputations("b", cases);
}

TEST(EqualsTest, WorkedExamplesInBaseEight) {
  const std::vector<Computation> cases = {
      {"Add", "17+1=", "20", "17", "+"},
      {"QuotientTruncated", "7/2=", "3", "7", kDivide},
      {"NegativeResult", "0-1=", "37777777777", "0", "-"},
      {"DivisionByZeroSaysSo", "7/0=", "1.#INF", "7", kDivide},
      // 20000000000 is read as -2^31; the low 32 bits of the product -2^32 are 0.
      {"NegativeProductBeyond32BitsKeepsLow32", "20000000000*2=", "0", "20000000000", kTimes},
      {"AllOnesIsMinusOne", "37777777777+2=", "1", "37777777777", "+"},
  };
  RunComputations("o", cases);
}

TEST(EqualsTest, WorkedExamplesInBaseSixteen) {
  const std::vector<Computation> cases = {
      {"Add", "FF+1=", "100", "FF", "+"},
      {"Multiply", "A*A=", "64", "A", kTimes},
      {"NegativeResult", "0-1=", "FFFFFFFF", "0", "-"},
      {"DivisionByZeroSaysSo", "A/0=", "1.#INF", "A", kDivide},
      {"NegativeProductBeyond32BitsKeepsLow32", "80000000*2=", "0", "80000000", kTimes},
      {"AllOnesIsMinusOne", "FFFFFFFF+2=", "1", "FFFFFFFF", "+"},
      {"ProductBeyond32BitsKeepsLow32", "10000*10000=", "0", "10000", kTimes},
      {"ProductKeepsLow32Bits", "7FFFFFFF*10=", "FFFFFFF0", "7FFFFFFF", kTimes},
  };
  RunComputations("h", cases);
}

// A zero result reads "0" in every base, as a peer calculator shows it.
TEST(EqualsTest, ZeroResultShowsZeroInEveryBase) {
  RunComputations("b", {{"FiveMinusFive", "101-101=", "0", "101", "-"}});
  RunComputations("o", {{"FiveMinusFive", "5-5=", "0", "5", "-"}});
  RunComputations("d", {{"FiveMinusFive", "5-5=", "0", "5", "-"}});
  RunComputations("h", {{"FiveMinusFive", "5-5=", "0", "5", "-"},
                        {"AllOnesPlusOneWrapsToZero", "FFFFFFFF+1=", "0", "FFFFFFFF", "+"}});
}

// Bases 2, 8 and 16 show a division by zero with the texts of base 10, and a
// later equals reads those texts as base 10 does: "1.#INF" as 1, "-1.#INF"
// and "-1.#IND" as -1. Digits append to them as to any result.
TEST(EqualsTest, DivisionByZeroSaysSoInBasesTwoEightAndSixteen) {
  const std::string all_ones(32, '1');
  const std::string all_ones_over_zero = all_ones + "/0=";
  RunComputations(
      "b", {
               {"PositiveOverZero", "1/0=", "1.#INF", "1", kDivide},
               {"AllOnesIsNegative", all_ones_over_zero.c_str(), "-1.#INF", all_ones, kDivide},
               {"ZeroOverZero", "0/0=", "-1.#IND", "0", kDivide},
               {"InfinityReadAsOne", "1/0=+1=", "10", "1.#INF", "+"},
           });
  RunComputations("o",
                  {
                      {"PositiveOverZero", "7/0=", "1.#INF", "7", kDivide},
                      {"NegativeOverZero", "37777777777/0=", "-1.#INF", "37777777777", kDivide},
                      {"NegativeInfinityReadAsMinusOne", "37777777777/0=+1=", "0", "-1.#INF", "+"},
                  });
  RunComputations("h",
                  {
                      {"PositiveOverZero", "FF/0=", "1.#INF", "FF", kDivide},
                      {"PositiveOverNothing", "FF/=", "1.#INF", "FF", kDivide},
                      {"NegativeOverZero", "FFFFFFFF/0=", "-1.#INF", "FFFFFFFF", kDivide},
                      {"ZeroOverZero", "0/0=", "-1.#IND", "0", kDivide},
                      {"InfinityReadAsOne", "FF/0=+1=", "2", "1.#INF", "+"},
                      {"NegativeInfinityReadAsMinusOne", "FFFFFFFF/0=+1=", "0", "-1.#INF", "+"},
                      {"IndefiniteReadAsMinusOne", "0/0=*3=", "FFFFFFFD", "-1.#IND", kTimes},
                      {"DigitsAppend", "FF/0=7", "1.#INF7", "FF", kDivide},
                      {"RepeatedEqualsReadsInfinityAsOne", "FF/0==", "FF", "FF", kDivide},
                  });
}

// Equals keeps the first operand and replaces the second by the last result.
TEST(EqualsTest, RepeatedEqualsKeepsTheFirstOperand) {
  struct Case {
    const char* name;
    const char* keys;
    std::vector<std::string> results;  // after each further equals
  };
  const Case cases[] = {
      {"Add", "2+3", {"5", "7", "9"}},
      {"Multiply", "2*3", {"6", "12", "24"}},
      {"Subtract", "10-3", {"7", "3", "7"}},
      {"Divide", "100/4", {"25", "4", "25"}},
      {"DivideByAFraction", "1/4", {"0.25", "4", "0.25"}},
      {"BinaryAdd", "b1+1", {"10", "11", "100"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryForm form;
    Press(form, c.keys);
    const std::string first_operand = TextOf(form, 编辑框2);
    for (std::size_t i = 0; i < c.results.size(); ++i) {
      Press(form, {等号});
      EXPECT_EQ(TextOf(form, 编辑框1), c.results[i]) << "equals number " << i + 1;
      EXPECT_EQ(TextOf(form, 编辑框2), first_operand);
    }
  }
}

TEST(OperatorKeyTest, StoresOperandSignAndCode) {
  struct Case {
    Control key;
    std::string sign;
    int32_t code;
  };
  const Case cases[] = {
      {加号, "+", 0},
      {减号, "-", 1},
      {乘号, kTimes, 2},
      {除号, kDivide, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ControlNameBytes(c.key));
    MemoryForm form;
    Press(form, {数字1, 小数点, 数字5, c.key});
    EXPECT_EQ(TextOf(form, 编辑框1), "0");
    EXPECT_EQ(TextOf(form, 编辑框2), "1.5");
    EXPECT_EQ(TextOf(form, 编辑框4), c.sign);
    EXPECT_EQ(form.SelectedIndex(), c.code);
    EXPECT_TRUE(form.waits.size() == 2) << "the operator key itself does not wait";
  }
}

TEST(ClearTest, ForgetsTheOperandButKeepsTheSign) {
  MemoryForm form;
  Press(form, "5/3!");
  EXPECT_EQ(TextOf(form, 编辑框1), "0");
  EXPECT_EQ(TextOf(form, 编辑框2), "");
  EXPECT_EQ(TextOf(form, 编辑框4), kDivide);
  EXPECT_EQ(form.SelectedIndex(), -1);
  Press(form, {加号});
  EXPECT_EQ(TextOf(form, 编辑框2), "0");
}

// With nothing pending, equals changes no control at all.
TEST(EqualsTest, NothingPendingChangesNothing) {
  struct Case {
    const char* name;
    const char* keys;
  };
  const Case cases[] = {
      {"AtStart", ""},
      {"TypedAtStart", "42"},
      {"AfterClear", "5+3=!7"},
      {"InBaseSixteen", "hA"},
      {"AfterClearInBaseTwo", "b1+1=!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryForm form;
    Press(form, c.keys);
    const testing::FormSnapshot before = TakeSnapshot(form);
    Press(form, {等号, 等号});
    EXPECT_EQ(UnexpectedChanges(before, TakeSnapshot(form)), "");
  }
}

// Equals performs whatever 组合框1 selects at that moment; the sign is only
// what the last operator key showed.
TEST(EqualsTest, OperationComesFromTheSelectedIndex) {
  struct Case {
    int32_t selected;
    std::string display;
  };
  const Case cases[] = {{0, "11"}, {1, "5"}, {2, "24"}, {3, "2.666666666667"}, {-1, "3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("SelectedIndex " + std::to_string(c.selected));
    MemoryForm form;
    Press(form, "8+3");
    form.SetSelectedIndex(c.selected);
    Press(form, {等号});
    EXPECT_EQ(TextOf(form, 编辑框1), c.display);
    EXPECT_EQ(TextOf(form, 编辑框4), "+");
  }
}

// Equals takes the base from the first disabled key of 十进制, 二进制,
// 十六进制, 八进制, not from 编辑框3.
TEST(EqualsTest, BaseComesFromTheDisabledBaseKey) {
  struct Case {
    const char* name;
    std::vector<Control> disabled;
    std::string display;
  };
  const Case cases[] = {
      {"Decimal", {十进制}, "21"},
      {"Binary", {二进制}, "101"},
      {"Octal", {八进制}, "21"},
      {"Hexadecimal", {十六进制}, "21"},
      {"DecimalBeforeBinary", {二进制, 十进制}, "21"},
      {"BinaryBeforeHexadecimal", {十六进制, 二进制}, "101"},
      {"HexadecimalBeforeOctal", {八进制, 十六进制}, "21"},
      {"NoBaseKeyDisabled", {}, "11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryForm form;
    Press(form, "10+11");
    for (Base base : {Base::kBinary, Base::kOctal, Base::kDecimal, Base::kHexadecimal}) {
      form.SetDisabled(BaseKey(base), false);
    }
    for (Control key : c.disabled) form.SetDisabled(key, true);
    Press(form, {等号});
    EXPECT_EQ(TextOf(form, 编辑框1), c.display);
    EXPECT_EQ(TextOf(form, 编辑框3), "10");
  }
}

// A base switch between the operator key and equals converts the first
// operand with the display, so equals computes the same numbers in the new
// base.
TEST(EqualsTest, SwitchBeforeEqualsKeepsThePendingOperation) {
  MemoryForm form;
  Press(form, "5+3b");
  EXPECT_EQ(TextOf(form, 编辑框1), "11");
  EXPECT_EQ(TextOf(form, 编辑框2), "101");
  Press(form, {等号});
  EXPECT_EQ(TextOf(form, 编辑框1), "1000");
}

// A point that the keyboard put on a binary display counts 0 in its place.
TEST(EqualsTest, KeyboardPointOnBinaryDisplay) {
  MemoryForm form;
  Press(form, {二进制, 数字1});
  DecimalPoint(form);
  Press(form, "1+1=");
  EXPECT_EQ(TextOf(form, 编辑框2), "1.1");
  EXPECT_EQ(TextOf(form, 编辑框1), "110");
}

}  // namespace
}  // namespace quorvix::core
