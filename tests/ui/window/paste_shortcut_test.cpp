// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Ctrl+V in the main window: the clipboard's number goes onto the display
// whatever has the focus, or the caption says, in the user's language, why
// it does not; a huge clipboard is refused at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "core/base_switch.h"
#include "tests/support/form_snapshot.h"
#include "tests/support/qt/window_test_support.h"
#include "ui/window/main_window.h"

namespace quorvix::ui {
namespace {

using core::Control;
using testing::Find;
using testing::NameOf;
using testing::Utf8;

class PasteShortcutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.ShowAndStartDelivery();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }
  // Focus as a click gives it, then Ctrl+V with the text on the clipboard.
  void PasteWithFocusOn(Control focused, const QString& clipboard) {
    QGuiApplication::clipboard()->setText(clipboard);
    QWidget* widget = Find(window_, focused);
    widget->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(testing::ProcessEventsUntil([widget] { return widget->hasFocus(); }))
        << Utf8(NameOf(focused)) << " takes no focus";
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
  }
  std::string Display() { return testing::TextOf(window_.Form(), Control::编辑框1); }

  MainWindow window_;
};

TEST_F(PasteShortcutTest, PastesWhereverTheFocusIs) {
  for (const Control focused :
       {Control::数字7, Control::按钮20, Control::编辑框1, Control::编辑框2, Control::编辑框4}) {
    SCOPED_TRACE(Utf8(NameOf(focused)));
    window_.Form().SetText(Control::编辑框1, "0");
    PasteWithFocusOn(focused, QStringLiteral(" 1 234\n"));
    EXPECT_EQ(Display(), "1234");
    EXPECT_EQ(Utf8(window_.windowTitle()), "Quorvix");
  }
}

TEST_F(PasteShortcutTest, PastesInTheCurrentBase) {
  core::SwitchBase(window_.Form(), core::Base::kHexadecimal);
  PasteWithFocusOn(Control::数字7, QStringLiteral("0x1f"));
  EXPECT_EQ(Display(), "1F");
}

// The refusals' captions, as the window shows them in three languages.
TEST_F(PasteShortcutTest, ARefusedPasteSaysWhyInTheCaption) {
  struct Case {
    const char* locale;
    QString clipboard;
    const char* shown;  // UTF-8
  };
  const Case cases[] = {
      {"C", QStringLiteral("12x"), "不是本进制的数"},
      {"en_US", QStringLiteral("12x"), "Cannot paste: not a number in this base"},
      {"de_DE", QStringLiteral("12x"), "Einfügen nicht möglich: keine Zahl dieser Basis"},
      {"C", QString(65, QLatin1Char('1')), "粘贴内容过长"},
      {"en_US", QString(65, QLatin1Char('1')), "Cannot paste: text too long"},
      {"de_DE", QString(65, QLatin1Char('1')), "Einfügen nicht möglich: Text zu lang"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + ": " + Utf8(c.clipboard));
    const testing::WithLocale language(c.locale);
    window_.Form().SetText(Control::编辑框1, "5");
    PasteWithFocusOn(Control::数字7, c.clipboard);
    EXPECT_EQ(Display(), "5");
    EXPECT_EQ(Utf8(window_.windowTitle()), c.shown);
  }
}

// A paste is one input among the others: Ctrl+V pressed during backspace's
// wait enters its number once backspace has cut, and digits clicked before
// the paste come before its number.
TEST_F(PasteShortcutTest, APasteRunsInTheOrderOfTheInput) {
  struct Case {
    std::vector<Control> before;  // clicked 20 ms apart, the paste 20 ms after
    std::string display;
  };
  const Case cases[] = {
      {{Control::退格}, "134"},
      {{Control::退格, Control::数字5}, "1534"},
      {{Control::数字5, Control::退格}, "1234"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    window_.Form().SetText(Control::编辑框1, "12");
    QGuiApplication::clipboard()->setText(QStringLiteral("34"));
    bool pasted = false;
    QTimer::singleShot(20 * static_cast<int>(c.before.size()), &window_, [this, &pasted] {
      QTest::keyClick(&window_, Qt::Key_V, Qt::ControlModifier);
      pasted = true;
    });
    for (std::size_t i = 1; i < c.before.size(); ++i) {
      QTimer::singleShot(20 * static_cast<int>(i), &window_, [this, key = c.before[i]] {
        QTest::mouseClick(Find<QPushButton>(window_, key), Qt::LeftButton);
      });
    }
    QTest::mouseClick(Find<QPushButton>(window_, c.before.front()), Qt::LeftButton);
    ASSERT_TRUE(testing::ProcessEventsUntil([&] { return pasted && Display() == c.display; }))
        << "display " << Display();
  }
}

// Ten million digits: measured, trimmed and refused without copying them
// onto the display.
TEST_F(PasteShortcutTest, AHugeClipboardIsRefused) {
  const testing::WithLocale language("C");
  PasteWithFocusOn(Control::数字7, QString(10'000'000, QLatin1Char('7')));
  EXPECT_EQ(Display(), "0");
  EXPECT_EQ(Utf8(window_.windowTitle()), "粘贴内容过长");
  EXPECT_TRUE(window_.isVisible());
}

}  // namespace
}  // namespace quorvix::ui
