#include "core/pending_operation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base_switch.h"
#include "core/gbk.h"
#include "core/keypad_entry.h"
#include "tests/core/form_state.h"
#include "tests/core/press.h"
#include "tests/support/memory_form.h"

namespace quorvix::core {
namespace {

using enum Control;
using testing::Difference;
using testing::MemoryForm;
using testing::Press;
using testing::Snapshot;

std::string TextOf(const Form& form, Control box) {
  const text::Text value = form.Text(box);
  return std::string(value.begin(), value.end());
}

const std::string kTimes(kTimesSign);
const std::string kDivide(kDivideSign);

// Each case starts on a fresh form, presses the key of its base (none for 10)
// and then the keys; the three display lines are checked after the last key.
struct Computation {
  const char* name;
  std::vector<Control> keys;
  std::string display;
  std::string first_operand;  // 编辑框2
  std::string sign;           // 编辑框4
};

void RunComputations(Control base_key, const std::vector<Computation>& cases) {
  for (const Computation& c : cases) {
    SCOPED_TRACE(std::string(ControlName(base_key)) + ": " + c.name);
    MemoryForm form;
    Press(form, {base_key});
    Press(form, c.keys);
    EXPECT_EQ(TextOf(form, 编辑框1), c.display);
    EXPECT_EQ(TextOf(form, 编辑框2), c.first_operand);
    EXPECT_EQ(TextOf(form, 编辑框4), c.sign);
  }
}

TEST(Equals, WorkedExamplesInBaseTen) {
  RunComputations(十进制, {
      {"Add", {数字1, 数字2, 加号, 数字3, 数字0, 等号}, "42", "12", "+"},
      {"RepeatedAdd", {数字1, 数字2, 加号, 数字3, 数字0, 等号, 等号}, "54", "12", "+"},
      {"DivideWithFraction", {数字7, 除号, 数字2, 等号}, "3.5", "7", kDivide},
      {"OneThird", {数字1, 除号, 数字3, 等号}, "0.3333333333333", "1", kDivide},
      {"TwoThirds", {数字2, 除号, 数字3, 等号}, "0.6666666666667", "2", kDivide},
      {"ThirteenDigits", {数字1, 数字0, 数字0, 除号, 数字7, 等号}, "14.28571428571", "100", kDivide},
      {"FractionalOperandsCountWhole", {数字2, 小数点, 数字5, 加号, 数字1, 小数点, 数字5, 等号}, "3",
       "2.5", "+"},
      {"NegativeResult", {数字3, 减号, 数字5, 等号}, "-2", "3", "-"},
      {"LargeProduct", {数字9, 数字9, 数字9, 数字9, 数字9, 乘号, 数字9, 数字9, 数字9, 数字9, 数字9, 等号},
       "9999800001", "99999", kTimes},
      {"SecondOperatorDropsTheFirst", {数字2, 加号, 数字3, 加号, 数字4, 等号}, "7", "3", "+"},
      {"ResultAsFirstOperand", {数字2, 加号, 数字3, 等号, 乘号, 数字4, 等号}, "20", "5", kTimes},
      {"FractionResultAsOperand", {数字7, 除号, 数字2, 等号, 加号, 数字1, 等号}, "4", "3.5", "+"},
      {"OperatorTwiceTakesZero", {数字5, 加号, 加号, 数字3, 等号}, "3", "0", "+"},
      {"AddNothing", {数字5, 加号, 等号}, "5", "5", "+"},
      {"MultiplyByNothing", {数字5, 乘号, 等号}, "0", "5", kTimes},
      {"FractionFirstOperandTruncated", {数字3, 小数点, 数字9, 乘号, 数字2, 等号}, "6", "3.9", kTimes},
      {"ExponentFormLarge",
       {数字9, 数字9, 数字9, 数字9, 数字9, 数字9, 数字9, 数字9, 乘号, 数字9, 数字9, 数字9, 数字9, 数字9,
        数字9, 数字9, 数字9, 等号},
       "9.9999998e+015", "99999999", kTimes},
      {"ExponentFormSmall", {数字1, 除号, 数字1, 数字0, 数字0, 数字0, 数字0, 数字0, 等号}, "1e-005", "1",
       kDivide},
      {"DigitAppendsToResult", {数字5, 加号, 数字3, 等号, 数字1}, "81", "5", "+"},
      {"OperandsWrapTo32Bits",
       {数字4, 数字2, 数字9, 数字4, 数字9, 数字6, 数字7, 数字2, 数字9, 数字7, 加号, 数字1, 等号}, "2",
       "4294967297", "+"},
      {"Int32MaxPlusOneStaysExact",
       {数字2, 数字1, 数字4, 数字7, 数字4, 数字8, 数字3, 数字6, 数字4, 数字7, 加号, 数字1, 等号},
       "2147483648", "2147483647", "+"},
  });
}

TEST(Equals, DivisionByZeroInBaseTen) {
  RunComputations(十进制, {
      {"PositiveOverZero", {数字5, 除号, 数字0, 等号}, "1.#INF", "5", kDivide},
      {"PositiveOverNothing", {数字5, 除号, 等号}, "1.#INF", "5", kDivide},
      {"NegativeOverZero", {数字0, 减号, 数字5, 等号, 除号, 数字0, 等号}, "-1.#INF", "-5", kDivide},
      {"ZeroOverZero", {数字0, 除号, 数字0, 等号}, "-1.#IND", "0", kDivide},
      // A later equals reads the special texts with text-to-integer.
      {"InfinityReadAsOne", {数字5, 除号, 数字0, 等号, 加号, 数字1, 等号}, "2", "1.#INF", "+"},
      {"NegativeInfinityReadAsMinusOne", {数字0, 减号, 数字5, 等号, 除号, 数字0, 等号, 加号, 数字1, 等号},
       "0", "-1.#INF", "+"},
      {"IndefiniteReadAsMinusOne", {数字0, 除号, 数字0, 等号, 乘号, 数字3, 等号}, "-3", "-1.#IND",
       kTimes},
  });
}

TEST(Equals, WorkedExamplesInBaseTwo) {
  RunComputations(二进制, {
      {"Add", {数字1, 数字0, 数字1, 加号, 数字1, 数字1, 等号}, "1000", "101", "+"},
      {"QuotientTruncated", {数字1, 数字1, 数字0, 除号, 数字1, 数字0, 数字0, 等号}, "1", "110", kDivide},
      {"ZeroResultIsEmpty", {数字1, 数字0, 数字1, 减号, 数字1, 数字0, 数字1, 等号}, "", "101", "-"},
      {"NegativeResultShowsLow32Bits", {数字0, 减号, 数字1, 等号}, std::string(32, '1'), "0", "-"},
      {"NegativeResultMinusTwo", {数字1, 减号, 数字1, 数字1, 等号}, std::string(31, '1') + "0", "1",
       "-"},
      {"DivisionByZeroIsEmpty", {数字1, 除号, 数字0, 等号}, "", "1", kDivide},
      {"TwoTo32IsEmpty",
       {数字1, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0,
        数字0, 数字0, 数字0, 乘号, 数字1, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0,
        数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 等号},
       "", "10000000000000000", kTimes},
      {"ProductKeepsLow32Bits",
       {数字1, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0,
        数字0, 数字0, 数字0, 乘号, 数字1, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0,
        数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字1, 等号},
       "10000000000000000", "10000000000000000", kTimes},
      // A negative result is read back by the next equals: -1 + 1 = 0.
      {"NegativeResultReadBack", {数字0, 减号, 数字1, 等号, 加号, 数字1, 等号}, "",
       std::string(32, '1'), "+"},
  });
}

TEST(Equals, WorkedExamplesInBaseEight) {
  RunComputations(八进制, {
      {"Add", {数字1, 数字7, 加号, 数字1, 等号}, "20", "17", "+"},
      {"QuotientTruncated", {数字7, 除号, 数字2, 等号}, "3", "7", kDivide},
      {"NegativeResult", {数字0, 减号, 数字1, 等号}, "37777777777", "0", "-"},
      {"DivisionByZero", {数字7, 除号, 数字0, 等号}, "1000000000000000000000", "7", kDivide},
      {"NegativeProductBeyond32Bits", {数字2, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0,
                               乘号, 数字2, 等号},
       "1777777777740000000000", "20000000000", kTimes},
  });
}

TEST(Equals, WorkedExamplesInBaseSixteen) {
  RunComputations(十六进制, {
      {"Add", {字母F, 字母F, 加号, 数字1, 等号}, "100", "FF", "+"},
      {"Multiply", {字母A, 乘号, 字母A, 等号}, "64", "A", kTimes},
      {"NegativeResult", {数字0, 减号, 数字1, 等号}, "FFFFFFFF", "0", "-"},
      {"DivisionByZero", {字母A, 除号, 数字0, 等号}, "8000000000000000", "A", kDivide},
      {"NegativeProductBeyond32Bits", {数字8, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 数字0, 乘号, 数字2,
                                       等号},
       "FFFFFFFF00000000", "80000000", kTimes},
      {"AllOnesIsMinusOne", {字母F, 字母F, 字母F, 字母F, 字母F, 字母F, 字母F, 字母F, 加号, 数字2, 等号}, "1",
       "FFFFFFFF", "+"},
  });
}

// Equals keeps the first operand and replaces the second by the last result.
TEST(Equals, RepeatedEqualsKeepsTheFirstOperand) {
  struct Case {
    const char* name;
    std::vector<Control> keys;
    std::vector<std::string> results;  // after each further equals
  };
  const Case cases[] = {
      {"Add", {数字2, 加号, 数字3}, {"5", "7", "9"}},
      {"Multiply", {数字2, 乘号, 数字3}, {"6", "12", "24"}},
      {"Subtract", {数字1, 数字0, 减号, 数字3}, {"7", "3", "7"}},
      {"Divide", {数字1, 数字0, 数字0, 除号, 数字4}, {"25", "4", "25"}},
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

TEST(OperatorKey, StoresOperandSignAndCode) {
  struct Case {
    Control key;
    std::string sign;
    int32_t code;
  };
  const Case cases[] = {
      {加号, "+", 0}, {减号, "-", 1}, {乘号, kTimes, 2}, {除号, kDivide, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ControlName(c.key));
    MemoryForm form;
    Press(form, {数字1, 小数点, 数字5, c.key});
    EXPECT_EQ(TextOf(form, 编辑框1), "0");
    EXPECT_EQ(TextOf(form, 编辑框2), "1.5");
    EXPECT_EQ(TextOf(form, 编辑框4), c.sign);
    EXPECT_EQ(form.SelectedIndex(), c.code);
    EXPECT_TRUE(form.waits.size() == 2) << "the operator key itself does not wait";
  }
}

TEST(Clear, ForgetsTheOperandButKeepsTheSign) {
  MemoryForm form;
  Press(form, {数字5, 除号, 数字3, 清空});
  EXPECT_EQ(TextOf(form, 编辑框1), "0");
  EXPECT_EQ(TextOf(form, 编辑框2), "");
  EXPECT_EQ(TextOf(form, 编辑框4), kDivide);
  EXPECT_EQ(form.SelectedIndex(), -1);
  Press(form, {加号});
  EXPECT_EQ(TextOf(form, 编辑框2), "0");
}

// With nothing pending, equals changes no control at all.
TEST(Equals, NothingPendingChangesNothing) {
  struct Case {
    const char* name;
    std::vector<Control> keys;
  };
  const Case cases[] = {
      {"AtStart", {}},
      {"TypedAtStart", {数字4, 数字2}},
      {"AfterClear", {数字5, 加号, 数字3, 等号, 清空, 数字7}},
      {"InBaseSixteen", {十六进制, 字母A}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryForm form;
    Press(form, c.keys);
    const testing::FormState before = Snapshot(form);
    Press(form, {等号, 等号});
    EXPECT_EQ(Difference(before, Snapshot(form)), "");
  }
}

// Equals performs whatever 组合框1 selects at that moment; the sign is only
// what the last operator key showed.
TEST(Equals, OperationComesFromTheSelectedIndex) {
  struct Case {
    int32_t selected;
    std::string display;
  };
  const Case cases[] = {{0, "11"}, {1, "5"}, {2, "24"}, {3, "2.666666666667"}, {-1, "3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("SelectedIndex " + std::to_string(c.selected));
    MemoryForm form;
    Press(form, {数字8, 加号, 数字3});
    form.SetSelectedIndex(c.selected);
    Press(form, {等号});
    EXPECT_EQ(TextOf(form, 编辑框1), c.display);
    EXPECT_EQ(TextOf(form, 编辑框4), "+");
  }
}

// Equals takes the base from the first disabled key of 十进制, 二进制,
// 十六进制, 八进制, not from 编辑框3.
TEST(Equals, BaseComesFromTheDisabledBaseKey) {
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
    Press(form, {数字1, 数字0, 加号, 数字1, 数字1});
    for (Base base : {Base::kBinary, Base::kOctal, Base::kDecimal, Base::kHexadecimal}) {
      form.SetDisabled(BaseKey(base), false);
    }
    for (Control key : c.disabled) form.SetDisabled(key, true);
    Press(form, {等号});
    EXPECT_EQ(TextOf(form, 编辑框1), c.display);
    EXPECT_EQ(TextOf(form, 编辑框3), "10");
  }
}

// A base switch between the operator key and equals replaces the first
// operand by the old display, which the new base reads digit by digit.
TEST(Equals, SwitchBeforeEqualsReadsTheUpperLineInTheNewBase) {
  MemoryForm form;
  Press(form, {数字5, 加号, 数字3, 二进制});
  EXPECT_EQ(TextOf(form, 编辑框1), "11");
  EXPECT_EQ(TextOf(form, 编辑框2), "3");
  Press(form, {等号});
  EXPECT_EQ(TextOf(form, 编辑框1), "110");
}

// A point that the keyboard put on a binary display counts 0 in its place.
TEST(Equals, KeyboardPointOnBinaryDisplay) {
  MemoryForm form;
  Press(form, {二进制, 数字1});
  DecimalPoint(form);
  Press(form, {数字1, 加号, 数字1, 等号});
  EXPECT_EQ(TextOf(form, 编辑框2), "1.1");
  EXPECT_EQ(TextOf(form, 编辑框1), "110");
}

}  // namespace
}  // namespace quorvix::core
