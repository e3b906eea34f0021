// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the keyboard does at the window level: Escape closes, Tab visits the
// shown and enabled tab stops (never the two stores out of sight), the space
// bar clicks the focused key, Enter and the arrows do nothing, and a focused
// key that is disabled passes the focus on in the Tab round.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <string>

#include "tests/support/qt/window_test_support.h"
#include "ui/window/main_window.h"

namespace quorvix::ui {
namespace {

using core::Control;
using testing::Find;
using testing::NameOf;
using testing::Utf8;

class WindowKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.ShowAndStartDelivery();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }
  void Focus(Control control) {
    QWidget* widget = Find(window_, control);
    widget->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(testing::ProcessEventsUntil([widget] { return widget->hasFocus(); }))
        << Utf8(NameOf(control)) << " takes no focus";
  }
  std::string Display() { return window_.Form().Text(Control::编辑框1).c_str(); }

  MainWindow window_;
};

TEST_F(WindowKeysTest, EscapeClosesTheWindowWhateverHasTheFocus) {
  for (const Control focused :
       {Control::数字7, Control::编辑框1, Control::编辑框3, Control::组合框1, Control::按钮20}) {
    SCOPED_TRACE(Utf8(NameOf(focused)));
    MainWindow window;
    window.ShowAndStartDelivery();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* widget = Find(window, focused);
    widget->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(testing::ProcessEventsUntil([widget] { return widget->hasFocus(); }));
    QTest::keyClick(widget, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(MainWindowProbe::Ticks(window).Timer()->isActive()) << "closing stops the timer";
    EXPECT_FALSE(MainWindowProbe::Delivering(window));
  }
}

TEST_F(WindowKeysTest, EnterAndArrowsDoNothingOnAFocusedKey) {
  Focus(Control::数字7);
  for (const Qt::Key key :
       {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
    SCOPED_TRACE(Utf8(QKeySequence(key).toString()));
    QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_EQ(QApplication::focusWidget(), Find(window_, Control::数字7)) << "the focus moved";
    EXPECT_EQ(Display(), "0") << "the key was clicked";
    EXPECT_TRUE(window_.isVisible());
  }
}

TEST_F(WindowKeysTest, SpaceClicksTheFocusedKey) {
  Focus(Control::数字7);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(Display(), "7");
}

TEST_F(WindowKeysTest, TheStoresTakeNoFocusAndNoKeys) {
  // Tab and Shift+Tab all round, typing and arrows wherever the focus lands:
  // the stores keep the base and the pending operation.
  Focus(Control::编辑框1);
  for (const Qt::Key tab : {Qt::Key_Tab, Qt::Key_Backtab}) {
    for (int i = 0; i < 60; ++i) {
      QWidget* focused = QApplication::focusWidget();
      ASSERT_NE(focused, nullptr);
      EXPECT_NE(focused, Find(window_, Control::编辑框3)) << "after " << i << " tabs";
      EXPECT_NE(focused, Find(window_, Control::组合框1)) << "after " << i << " tabs";
      for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_5}) {
        QTest::keyClick(focused, key);
      }
      QTest::keyClick(focused, tab);
    }
  }
  for (const Control store : {Control::编辑框3, Control::组合框1}) {
    SCOPED_TRACE(Utf8(NameOf(store)));
    EXPECT_EQ(Find(window_, store)->focusPolicy(), Qt::NoFocus);
  }
  EXPECT_EQ(window_.Form().Text(Control::编辑框3), "10");
  EXPECT_EQ(window_.Form().SelectedIndex(), -1);
}

TEST_F(WindowKeysTest, TabVisitsTheShownEnabledTabStops) {
  for (const int page : {0, 1}) {
    SCOPED_TRACE("page " + std::to_string(page));
    window_.ShowPage(page);
    Focus(Control::编辑框1);
    QSet<QWidget*> visited;
    for (int i = 0; i < 60; ++i) {
      visited.insert(QApplication::focusWidget());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (const LayoutRecord& record : LayoutTable()) {
      QWidget* widget = window_.Widget(record.control);
      if (widget == nullptr) continue;
      SCOPED_TRACE(Utf8(NameOf(record.control)));
      const bool tab_stop = IsTabStop(record);
      const bool shown = record.page == -1 || record.page == page;
      EXPECT_EQ(visited.contains(widget), tab_stop && shown && widget->isEnabled());
    }
  }
}

TEST_F(WindowKeysTest, PageSwitchLeavesTheFocusWhereItIs) {
  // A key on the page being hidden keeps the focus rather than passing it on.
  Focus(Control::按钮20);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(window_.CurrentPage(), 1);
  EXPECT_EQ(QApplication::focusWidget(), Find(window_, Control::按钮20));
  // Tab goes on from there to a control that is shown.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_TRUE(QApplication::focusWidget()->isVisible());
}

TEST_F(WindowKeysTest, AHiddenKeyKeepsTheFocusAcrossTheWindowsActivation) {
  // Qt gives the focus to the first shown tab stop when the window is
  // activated again; the hidden key gets it back, and Tab goes on from it.
  Focus(Control::按钮20);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  ASSERT_EQ(window_.CurrentPage(), 1);
  QWidget other;
  other.resize(50, 50);
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  EXPECT_TRUE(testing::ProcessEventsUntil([this] {
    return QApplication::focusWidget() == Find(window_, Control::按钮20);
  })) << "the focus went to "
      << (QApplication::focusWidget() != nullptr ? Utf8(QApplication::focusWidget()->objectName())
                                                 : std::string("nothing"));
}

TEST_F(WindowKeysTest, AFocusedKeyThatIsDisabledPassesTheFocusToTheNextInTheTabRound) {
  struct Case {
    const char* name;
    Control key;            // focused, then pressed with Space on page 1
    Control next;           // the next enabled control of the Tab round after it
    std::string base_text;  // after the press
  };
  // The Tab round follows the layout table: 八进制, 编辑框4, 编辑框2, 编辑框1,
  // 十六进制, 十进制, 二进制, the letters, the page strips.
  const Case cases[] = {
      {"base 16: 十进制 is enabled again", Control::十六进制, Control::十进制, "16"},
      {"base 8: the indicator comes next", Control::八进制, Control::编辑框4, "8"},
      {"base 2: past the letters it disables", Control::二进制, Control::按钮22, "2"},
  };
  window_.ShowPage(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Focus(c.key);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_EQ(std::string(window_.Form().Text(Control::编辑框3).c_str()), c.base_text);
    EXPECT_FALSE(Find(window_, c.key)->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), Find(window_, c.next))
        << "the focus is on "
        << (QApplication::focusWidget() ? Utf8(QApplication::focusWidget()->objectName())
                                        : std::string("nothing"));
    // Tab goes on from there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* after = QApplication::focusWidget();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, Find(window_, c.next));
    EXPECT_TRUE(after->isVisible() && after->isEnabled());
  }
}

}  // namespace
}  // namespace quorvix::ui
