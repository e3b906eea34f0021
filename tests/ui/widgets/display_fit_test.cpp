// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole number on the display: a text wider than 编辑框1 is drawn in a
// smaller font, so that 32 binary digits show from the first to the last,
// while short texts keep the 19-pixel keypad font; the text, its accessible
// text and the box's place stay. This binary also runs at 2x
// (QT_SCALE_FACTOR=2), where the same must hold.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QTest>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/qt/window_test_support.h"
#include "ui/tables/layout_table.h"
#include "ui/widgets/edit_box.h"
#include "ui/window/main_window.h"

namespace quorvix::ui {
namespace {

using core::Control;
using testing::Find;
using testing::Utf8;

constexpr int kKeypadPixels = 19;

class DisplayFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.ShowAndStartDelivery();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    display_ = Find<EditBox>(window_, Control::编辑框1);
    ASSERT_NE(display_, nullptr);
  }

  // Writes the display as the core does and lets it paint, which is where
  // the box works out how far its text scrolls.
  void Show(const std::string& text) {
    window_.Form().SetText(Control::编辑框1, text);
    display_->repaint();
    testing::ProcessEventsFor(5);
  }

  // Whether the first and the last character lie inside the box, with the
  // caret at either end: a text that does not fit scrolls one end away.
  ::testing::AssertionResult ShowsWhole() {
    const int last = static_cast<int>(display_->text().size()) - 1;
    for (const int caret : {0, last + 1}) {
      display_->setCursorPosition(caret);
      display_->repaint();
      const QRect first_rect = display_->CharacterRect(0);
      const QRect last_rect = display_->CharacterRect(last);
      if (first_rect.left() < 0 || last_rect.right() >= display_->width()) {
        return ::testing::AssertionFailure()
               << "with the caret at " << caret << " the characters span " << first_rect.left()
               << " to " << last_rect.right() << " in a box " << display_->width() << " wide, at "
               << display_->font().pixelSize() << " px";
      }
    }
    return ::testing::AssertionSuccess();
  }

  MainWindow window_;
  EditBox* display_ = nullptr;
};

// The scale this run has, which the 2x registration sets for the process.
double ExpectedScale() {
  const char* factor = std::getenv("QT_SCALE_FACTOR");
  return factor != nullptr ? std::atof(factor) : 1.0;
}

TEST_F(DisplayFitTest, RunsAtTheScaleItWasStartedWith) {
  EXPECT_DOUBLE_EQ(display_->devicePixelRatioF(), ExpectedScale());
}

TEST_F(DisplayFitTest, ThirtyTwoBinaryDigitsShowWhole) {
  const std::vector<std::string> texts = {
      std::string(32, '1'),          std::string(32, '0'),
      "1" + std::string(31, '0'),    "10101010101010101010101010101010",
      "123456789012345678901234567", "-1.#INF7777777777777777777",
  };
  const LayoutRecord& record = LayoutOf(Control::编辑框1);
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    Show(text);
    EXPECT_TRUE(ShowsWhole());
    EXPECT_LT(display_->font().pixelSize(), kKeypadPixels) << "a wide text keeps the full font";
    EXPECT_EQ(Utf8(display_->text()), text);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(display_);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(Utf8(accessible->text(QAccessible::Value)), text);
    EXPECT_EQ(display_->x(), record.rect.left);
    EXPECT_EQ(display_->y(), record.rect.top);
    EXPECT_EQ(display_->width(), record.rect.width);
  }
}

// Texts that fit at 19 pixels are drawn at 19 pixels, also after a wide one.
TEST_F(DisplayFitTest, ShortTextsKeepTheKeypadFont) {
  for (const std::string text :
       {"0", "42", "FFFFFFFF", "-1.#IND", "0.3333333333333", "9.9999998e+015", "", "7"}) {
    SCOPED_TRACE(text);
    Show(std::string(32, '1'));
    Show(text);
    EXPECT_EQ(display_->font().pixelSize(), kKeypadPixels);
    EXPECT_TRUE(text.empty() || ShowsWhole());
  }
}

// Longer than 32 binary digits the text stays at the smallest size and
// scrolls, showing its end, where the digits are typed.
TEST_F(DisplayFitTest, LongerTextsScrollAtTheSmallestSize) {
  Show(std::string(32, '0'));
  const int smallest = display_->font().pixelSize();
  Show(std::string(64, '7'));
  EXPECT_EQ(display_->font().pixelSize(), smallest);
  EXPECT_FALSE(ShowsWhole());
  display_->setCursorPosition(64);
  display_->repaint();
  EXPECT_LE(display_->CharacterRect(63).right(), display_->width());
  EXPECT_GE(display_->CharacterRect(63).left(), 0);
}

}  // namespace
}  // namespace quorvix::ui
