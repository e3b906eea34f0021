// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The edit boxes as assistive technology reads them: every box as read-only
// text that offers no editing (the base store besides out of sight:
// store_accessibility_test.cpp); every box's text, caret and characters.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>

#include "tests/support/qt/window_test_support.h"
#include "ui/window/main_window.h"

namespace quorvix::ui {
namespace {

using core::Control;
using testing::AccessibleOf;
using testing::Find;
using testing::NameOf;
using testing::Utf8;

TEST(EditBoxAccessibilityTest, EveryBoxIsReadOnlyText) {
  MainWindow window;
  window.ShowAndStartDelivery();
  for (const Control box :
       {Control::编辑框1, Control::编辑框2, Control::编辑框4, Control::编辑框3}) {
    SCOPED_TRACE(Utf8(NameOf(box)));
    QAccessibleInterface& accessible = AccessibleOf(Find(window, box));
    EXPECT_EQ(accessible.role(), QAccessible::EditableText);
    EXPECT_TRUE(accessible.state().readOnly);
    EXPECT_FALSE(accessible.state().editable);
    EXPECT_EQ(accessible.editableTextInterface(), nullptr);
    ASSERT_NE(accessible.textInterface(), nullptr);
  }
}

TEST(EditBoxAccessibilityTest, TheDisplayIsReadAsItsTextCharacterByCharacter) {
  MainWindow window;
  window.ShowAndStartDelivery();
  window.Form().SetText(Control::编辑框1, "12.5");
  testing::ProcessEventsFor(10);
  auto* display = Find<QLineEdit>(window, Control::编辑框1);
  QAccessibleInterface& accessible = AccessibleOf(display);
  QAccessibleTextInterface& text = *accessible.textInterface();
  EXPECT_EQ(Utf8(accessible.text(QAccessible::Value)), "12.5");
  EXPECT_EQ(text.characterCount(), 4);
  EXPECT_EQ(Utf8(text.text(1, 3)), "2.");
  // Right-aligned: the characters lie side by side and end at the right.
  const QRect first = text.characterRect(0);
  const QRect last = text.characterRect(3);
  EXPECT_EQ(first.width(), display->fontMetrics().horizontalAdvance(QStringLiteral("1")));
  EXPECT_LT(first.right(), last.left());
  EXPECT_GT(last.left(), display->mapToGlobal(QPoint(display->width() / 2, 0)).x());
  EXPECT_LE(last.right(), display->mapToGlobal(QPoint(display->width(), 0)).x());
  EXPECT_TRUE(text.characterRect(4).isEmpty()) << "no character past the end";
  EXPECT_EQ(text.offsetAtPoint(last.center()), 3);
  EXPECT_EQ(text.offsetAtPoint(first.center()), 0);
  text.setSelection(0, 0, 2);
  EXPECT_EQ(text.selectionCount(), 1);
  int start = -1;
  int end = -1;
  text.selection(0, &start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 2);
}

// The bus writes a box that offers no editable text through its value, as
// Qt's bridge does for EditableText calls on such an object: nothing changes.
TEST(EditBoxAccessibilityTest, NoBoxTakesTextFromAssistiveTechnology) {
  MainWindow window;
  window.ShowAndStartDelivery();
  for (const Control box :
       {Control::编辑框1, Control::编辑框2, Control::编辑框3, Control::编辑框4}) {
    SCOPED_TRACE(Utf8(NameOf(box)));
    const text::Text before = window.Form().Text(box);
    QAccessibleInterface& accessible = AccessibleOf(Find(window, box));
    EXPECT_EQ(accessible.editableTextInterface(), nullptr);
    accessible.setText(QAccessible::Value, QStringLiteral("16"));
    EXPECT_EQ(window.Form().Text(box), before);
  }
}

// A disabled key is announced as unavailable.
TEST(EditBoxAccessibilityTest, DisabledKeysAreDisabledOnTheBus) {
  MainWindow window;
  window.ShowAndStartDelivery();
  EXPECT_TRUE(AccessibleOf(Find(window, Control::十进制)).state().disabled);
  EXPECT_FALSE(AccessibleOf(Find(window, Control::二进制)).state().disabled);
}

}  // namespace
}  // namespace quorvix::ui
