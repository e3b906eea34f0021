// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Ctrl+C in the main window: the display's text goes to the clipboard
// whatever has the focus, unless the focused edit box has a selection, which
// it copies itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "tests/support/qt/window_test_support.h"
#include "ui/window/main_window.h"

namespace quorvix::ui {
namespace {

using core::Control;
using testing::Find;
using testing::NameOf;
using testing::Utf8;

// Each test starts from a shown, active window with 42 in 编辑框1 and 12 in 编辑框2. Focus gives one
// control the keyboard focus, a key press is sent to that widget, and Clipboard reads back what
// arrived. The tests differ in the focused control, the selection it holds and the key pressed.
class CopyShortcutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.ShowAndStartDelivery();
    window_.activateWindow();
    // Widgets get the keyboard focus only in an active window; a fatal failure in SetUp keeps the
    // test body from running without one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    window_.Form().SetText(Control::编辑框1, "42");
    window_.Form().SetText(Control::编辑框2, "12");
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  }
  // Focus as a click gives it: an edit box selects nothing.
  QWidget* Focus(Control control, Qt::FocusReason reason = Qt::MouseFocusReason) {
    QWidget* widget = Find(window_, control);
    widget->setFocus(reason);
    EXPECT_TRUE(testing::ProcessEventsUntil([widget] { return widget->hasFocus(); }))
        << Utf8(NameOf(control)) << " takes no focus";
    return widget;
  }
  static std::string Clipboard() { return Utf8(QGuiApplication::clipboard()->text()); }

  MainWindow window_;
};

TEST_F(CopyShortcutTest, CopiesTheDisplayWhenNothingIsSelected) {
  for (const Control focused : {Control::数字7, Control::按钮20, Control::编辑框1, Control::编辑框2,
                                Control::编辑框3, Control::编辑框4, Control::组合框1}) {
    SCOPED_TRACE(Utf8(NameOf(focused)));
    // Reset in each round, or the 42 copied in the round before would hide a key press that copied
    // nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(Focus(focused), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "42");
    EXPECT_EQ(window_.Form().Text(Control::编辑框1), "42") << "copying changed the display";
    EXPECT_TRUE(window_.isVisible());
  }
}

TEST_F(CopyShortcutTest, AnEditBoxWithASelectionCopiesTheSelection) {
  struct Case {
    Control box;
    int start, length;
    std::string copied;
  };
  // In 42, one character from position 1 is "2"; 编辑框3 starts with 10, so its first character is
  // "1". None of the results equals the display's whole text.
  for (const Case& row : {Case{Control::编辑框2, 0, 2, "12"}, Case{Control::编辑框1, 1, 1, "2"},
                          Case{Control::编辑框3, 0, 1, "1"}}) {
    SCOPED_TRACE(Utf8(NameOf(row.box)));
    // The cast is unchecked, so every row has to name an edit box.
    auto* box = static_cast<QLineEdit*>(Focus(row.box));
    box->setSelection(row.start, row.length);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), row.copied);
    box->deselect();
  }
}

TEST_F(CopyShortcutTest, TabIntoAnEditBoxSelectsItsTextWhichCtrlCThenCopies) {
  // A QLineEdit selects all its text when Tab brings the focus, so 12 is copied and not the
  // display's 42.
  QTest::keyClick(Focus(Control::编辑框2, Qt::TabFocusReason), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "12");
}

TEST_F(CopyShortcutTest, CtrlInsertIsACopyKeyToo) {
  QTest::keyClick(Focus(Control::数字7), Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "42");
}

}  // namespace
}  // namespace quorvix::ui
