// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The edit boxes as assistive technology reads them: the display, the upper
// line and the operator sign as read-only text that offers no editing, the
// base store as editable text; every box's text, caret and characters.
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
using testing::Find;
using testing::NameOf;
using testing::Utf8;

QAccessibleInterface& AccessibleOf(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  EXPECT_NE(accessible, nullptr);
  return *accessible;
}

TEST(EditBoxAccessibilityTest, ReadOnlyBoxesAreReadOnlyTextAndTheStoreIsEditable) {
  MainWindow window;
  window.Run();
  struct Row {
    Control box;
    bool read_only;
  };
  for (const Row& row : {Row{Control::编辑框1, true}, Row{Control::编辑框2, true},
                         Row{Control::编辑框4, true}, Row{Control::编辑框3, false}}) {
    SCOPED_TRACE(Utf8(NameOf(row.box)));
    QAccessibleInterface& accessible = AccessibleOf(Find(window, row.box));
    EXPECT_EQ(accessible.role(), QAccessible::EditableText);
    EXPECT_EQ(accessible.state().readOnly, row.read_only);
    EXPECT_EQ(accessible.state().editable, !row.read_only);
    EXPECT_EQ(accessible.editableTextInterface() == nullptr, row.read_only);
    ASSERT_NE(accessible.textInterface(), nullptr);
  }
}

TEST(EditBoxAccessibilityTest, TheDisplayIsReadAsItsTextCharacterByCharacter) {
  MainWindow window;
  window.Run();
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

TEST(EditBoxAccessibilityTest, OnlyTheStoreTakesTextFromAssistiveTechnology) {
  MainWindow window;
  window.Run();
  QAccessibleEditableTextInterface* store =
      AccessibleOf(Find(window, Control::编辑框3)).editableTextInterface();
  ASSERT_NE(store, nullptr);
  store->replaceText(0, 2, QStringLiteral("16"));
  EXPECT_EQ(window.Form().Text(Control::编辑框3), "16");
  store->insertText(2, QStringLiteral("0"));
  store->deleteText(0, 1);
  EXPECT_EQ(window.Form().Text(Control::编辑框3), "60");
}

// A disabled key is announced as unavailable.
TEST(EditBoxAccessibilityTest, DisabledKeysAreDisabledOnTheBus) {
  MainWindow window;
  window.Run();
  EXPECT_TRUE(AccessibleOf(Find(window, Control::十进制)).state().disabled);
  EXPECT_FALSE(AccessibleOf(Find(window, Control::二进制)).state().disabled);
}

}  // namespace
}  // namespace quorvix::ui
