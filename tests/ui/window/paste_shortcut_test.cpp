// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Ctrl+V in the main window: the clipboard's number goes onto the display
// whatever has the focus, or the caption says, in the user's language, why
// it does not; a huge clipboard is refused at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <string>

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
    window_.Run();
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
