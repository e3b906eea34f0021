// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator on the real window: clicks on the real buttons, found by
// their object names, and the controls read back, for a representative part
// of the computations, base switches and the key states of each base.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "core/control.h"
#include "tests/support/qt/window_test_support.h"
#include "ui/tables/layout_table.h"
#include "ui/window/main_window.h"

namespace quorvix::ui {
namespace {

using enum core::Control;
using core::Control;

// A freshly started main window, driven by mouse clicks.
class Calculator {
 public:
  Calculator() { window_.ShowAndStartDelivery(); }

  // Whether the key's button is enabled; a missing button fails the test.
  bool Enabled(Control key) {
    QPushButton* button = ButtonOf(key);
    return button != nullptr && button->isEnabled();
  }
  QString TextOf(Control box) {
    auto* edit = testing::Find<QLineEdit>(window_, box);
    if (edit == nullptr) ADD_FAILURE() << "no edit box " << core::ControlNameBytes(box);
    return edit != nullptr ? edit->text() : QString();
  }
  int SelectedIndex() {
    auto* combo = testing::Find<QComboBox>(window_, 组合框1);
    if (combo == nullptr) ADD_FAILURE() << "no combo box";
    return combo != nullptr ? combo->currentIndex() : -2;
  }
  QString Caption() const { return window_.windowTitle(); }

  // Clicks a key as a user does: first the page strip when the key lies on
  // the other page, then the key itself.
  void Click(Control key) {
    const int32_t page = LayoutOf(key).page;
    if (page >= 0 && page != window_.CurrentPage()) {
      ClickButton(page == 1 ? 按钮20 : 按钮21);
      EXPECT_EQ(window_.CurrentPage(), page) << "page strip before " << core::ControlNameBytes(key);
    }
    ClickButton(key);
  }
  void Click(const std::vector<Control>& keys) {
    for (Control key : keys) Click(key);
  }

 private:
  QPushButton* ButtonOf(Control key) {
    auto* button = testing::Find<QPushButton>(window_, key);
    if (button == nullptr) ADD_FAILURE() << "no button " << core::ControlNameBytes(key);
    return button;
  }
  void ClickButton(Control key) {
    if (QPushButton* button = ButtonOf(key)) QTest::mouseClick(button, Qt::LeftButton);
  }

  MainWindow window_;
};

TEST(ArithmeticWindowTest, Computations) {
  struct Case {
    const char* name;
    std::vector<Control> keys;
    const char* display;  // UTF-8, as the window shows it
    const char* first_operand;
    const char* sign;
  };
  const Case cases[] = {
      {"AddThenRepeat", {数字1, 数字2, 加号, 数字3, 数字0, 等号, 等号}, "54", "12", "+"},
      {"DivideKeepsFraction", {数字7, 除号, 数字2, 等号}, "3.5", "7", "÷"},
      {"FractionalOperands",
       {数字2, 小数点, 数字5, 加号, 数字1, 小数点, 数字5, 等号},
       "4",
       "2.5",
       "+"},
      {"MultiplySign", {数字6, 乘号, 数字7, 等号}, "42", "6", "×"},
      {"DivisionByZero", {数字5, 除号, 数字0, 等号}, "1.#INF", "5", "÷"},
      {"HexAdd", {十六进制, 字母F, 字母F, 加号, 数字1, 等号}, "100", "FF", "+"},
      {"BinaryNegativeShowsLow32Bits",
       {二进制, 数字0, 减号, 数字1, 等号},
       "11111111111111111111111111111111",
       "0",
       "-"},
      {"OctalQuotientTruncated", {八进制, 数字7, 除号, 数字2, 等号}, "3", "7", "÷"},
      // The pending first operand goes through every base with the display.
      {"ResultToHexAndBack",
       {数字1, 数字2, 加号, 数字3, 数字0, 等号, 十六进制, 二进制, 十进制},
       "42",
       "12",
       "+"},
      {"ZeroResultInHex", {十六进制, 数字5, 减号, 数字5, 等号}, "0", "5", "-"},
      {"HexDivisionByZero", {十六进制, 字母F, 字母F, 除号, 数字0, 等号}, "1.#INF", "FF", "÷"},
      {"HexAllOnesToDecimal",
       {十六进制, 字母F, 字母F, 字母F, 字母F, 字母F, 字母F, 字母F, 字母F, 十进制},
       "-1",
       "FFFFFFFF",
       ""},
      {"DisabledDigitDeliversNothing", {二进制, 数字1, 数字7, 数字0}, "10", "0", ""},
      {"ClearKeepsSign", {数字5, 减号, 数字3, 清空, 等号}, "0", "", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Calculator calculator;
    calculator.Click(c.keys);
    EXPECT_EQ(calculator.TextOf(编辑框1), QString::fromUtf8(c.display));
    EXPECT_EQ(calculator.TextOf(编辑框2), QString::fromUtf8(c.first_operand));
    EXPECT_EQ(calculator.TextOf(编辑框4), QString::fromUtf8(c.sign));
  }
}

// After each switch exactly the keys of the new base are enabled, on the
// buttons themselves.
TEST(ArithmeticWindowTest, KeyStatesPerBase) {
  struct Case {
    Control base_key;
    const char* stored_base;
    bool digits_2_to_7, digits_8_9, letters, point;  // true: enabled
  };
  const Case cases[] = {
      {二进制, "2", false, false, false, false},
      {八进制, "8", true, false, false, false},
      {十六进制, "16", true, true, true, false},
      {十进制, "10", true, true, false, true},
  };
  Calculator calculator;
  for (const Case& c : cases) {
    SCOPED_TRACE(core::ControlNameBytes(c.base_key));
    calculator.Click(c.base_key);
    EXPECT_EQ(calculator.TextOf(编辑框3), QString::fromUtf8(c.stored_base));
    for (Control base_key : {二进制, 八进制, 十进制, 十六进制}) {
      EXPECT_EQ(calculator.Enabled(base_key), base_key != c.base_key)
          << core::ControlNameBytes(base_key);
    }
    for (Control key : {数字0, 数字1}) EXPECT_TRUE(calculator.Enabled(key));
    for (Control key : {数字2, 数字3, 数字4, 数字5, 数字6, 数字7}) {
      EXPECT_EQ(calculator.Enabled(key), c.digits_2_to_7) << core::ControlNameBytes(key);
    }
    for (Control key : {数字8, 数字9}) {
      EXPECT_EQ(calculator.Enabled(key), c.digits_8_9) << core::ControlNameBytes(key);
    }
    for (Control key : {字母A, 字母B, 字母C, 字母D, 字母E, 字母F}) {
      EXPECT_EQ(calculator.Enabled(key), c.letters) << core::ControlNameBytes(key);
    }
    EXPECT_EQ(calculator.Enabled(小数点), c.point);
  }
}

// A display with a point is refused with the message in the caption, and so
// is a pending first operand with one; the next completed switch brings the
// caption back.
TEST(ArithmeticWindowTest, RefusedSwitchShowsTheMessage) {
  Calculator calculator;
  calculator.Click({数字1, 小数点, 数字5, 加号, 数字2, 小数点, 数字5});
  calculator.Click(十六进制);
  EXPECT_EQ(calculator.Caption(), QString::fromUtf8("存在小数点"));
  EXPECT_EQ(calculator.TextOf(编辑框1), "2.5");
  EXPECT_EQ(calculator.TextOf(编辑框2), "1.5");
  EXPECT_EQ(calculator.TextOf(编辑框3), "10");
  EXPECT_FALSE(calculator.Enabled(十进制));
  EXPECT_EQ(calculator.SelectedIndex(), 0);
  calculator.Click({等号, 十六进制});
  EXPECT_EQ(calculator.TextOf(编辑框1), "4");
  EXPECT_EQ(calculator.TextOf(编辑框3), "10");
  EXPECT_EQ(calculator.Caption(), QString::fromUtf8("存在小数点"));
  calculator.Click({清空, 数字4, 十六进制});
  EXPECT_EQ(calculator.TextOf(编辑框1), "4");
  EXPECT_EQ(calculator.TextOf(编辑框3), "16");
  EXPECT_EQ(calculator.Caption(), "Quorvix");
}

// Leaving base 10, a number past the 32-bit word is refused with its own
// message.
TEST(ArithmeticWindowTest, SwitchOutOfRangeShowsTheMessage) {
  Calculator calculator;
  calculator.Click(
      {数字6, 数字5, 数字5, 数字3, 数字6, 乘号, 数字6, 数字5, 数字5, 数字3, 数字6, 等号});
  calculator.Click(十六进制);
  EXPECT_EQ(calculator.Caption(), QString::fromUtf8("超出范围"));
  EXPECT_EQ(calculator.TextOf(编辑框1), "4294967296");
  EXPECT_EQ(calculator.TextOf(编辑框3), "10");
}

}  // namespace
}  // namespace quorvix::ui
