// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tooltips and accessible descriptions of the controls: every key, strip
// and box has both, in Chinese by default and in English through the
// translation, while captions and accessible names stay the controls' own.
#include "ui/widgets/control_help.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <string>

#include "tests/support/qt/window_test_support.h"
#include "ui/tables/layout_table.h"
#include "ui/widgets/gbk_codec.h"
#include "ui/widgets/translation.h"
#include "ui/window/main_window.h"

namespace quorvix::ui {
namespace {

using core::Control;
using testing::Find;
using testing::NameOf;
using testing::Utf8;

bool TakesHelp(Kind kind) {
  return kind == Kind::kPushButton || kind == Kind::kEditBox || kind == Kind::kComboBox;
}

// Runs with the default locale set to name and the translation it picks.
class WithLocale {
 public:
  explicit WithLocale(const char* name) : previous_(QLocale()) {
    QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    translator_.reset(InstallTranslation());
  }
  ~WithLocale() {
    translator_.reset();  // uninstalls it
    QLocale::setDefault(previous_);
  }
  bool Translated() const { return translator_ != nullptr; }

 private:
  QLocale previous_;
  std::unique_ptr<QTranslator> translator_;
};

// Captions and accessible names, which tools find the controls by, whatever
// the language.
void ExpectNamesAndCaptionsUnchanged(const MainWindow& window) {
  for (const LayoutRecord& record : LayoutTable()) {
    QWidget* widget = window.Widget(record.control);
    if (widget == nullptr) continue;
    SCOPED_TRACE(Utf8(NameOf(record.control)));
    EXPECT_EQ(Utf8(widget->accessibleName()), Utf8(NameOf(record.control)));
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      EXPECT_EQ(button->text(), FromUtf8(record.caption));
    }
  }
}

TEST(ControlHelpTest, EveryKeyStripAndBoxHasATooltipAndADescription) {
  const WithLocale chinese("zh_CN");
  ASSERT_FALSE(chinese.Translated()) << "Chinese is the texts' own language";
  const MainWindow window;
  for (const LayoutRecord& record : LayoutTable()) {
    QWidget* widget = window.Widget(record.control);
    if (widget == nullptr) continue;
    SCOPED_TRACE(Utf8(NameOf(record.control)));
    EXPECT_EQ(HelpOf(record.control).has_value(), TakesHelp(record.kind));
    if (!TakesHelp(record.kind)) continue;
    EXPECT_FALSE(widget->toolTip().isEmpty());
    EXPECT_FALSE(widget->accessibleDescription().isEmpty());
    EXPECT_NE(widget->toolTip(), widget->accessibleDescription())
        << "the description says more than the tooltip";
  }
  ExpectNamesAndCaptionsUnchanged(window);
}

TEST(ControlHelpTest, ChineseTextsByDefault) {
  const WithLocale chinese("zh_CN");
  const MainWindow window;
  EXPECT_EQ(Utf8(Find(window, Control::二进制)->toolTip()), "二进制（基数 2）");
  EXPECT_EQ(Utf8(Find(window, Control::清空)->toolTip()), "清空");
  EXPECT_EQ(Utf8(Find(window, Control::编辑框1)->toolTip()), "显示");
}

TEST(ControlHelpTest, EnglishThroughTheTranslation) {
  const WithLocale english("en_US");
  ASSERT_TRUE(english.Translated()) << "no English translation in the resources";
  const MainWindow window;
  struct Row {
    Control control;
    std::string tool_tip;
  };
  for (const Row& row :
       {Row{Control::二进制, "Binary (base 2)"}, Row{Control::十六进制, "Hexadecimal (base 16)"},
        Row{Control::按钮19, "Previous page"}, Row{Control::按钮20, "Next page"},
        Row{Control::按钮21, "Previous page"}, Row{Control::按钮22, "Next page"},
        Row{Control::清空, "Clear"}, Row{Control::退格, "Backspace"},
        Row{Control::编辑框1, "Display"}, Row{Control::字母A, "Hexadecimal digit A (ten)"}}) {
    SCOPED_TRACE(Utf8(NameOf(row.control)));
    EXPECT_EQ(Utf8(Find(window, row.control)->toolTip()), row.tool_tip);
  }
  EXPECT_EQ(Utf8(Find(window, Control::清空)->accessibleDescription()),
            "Forgets the first number and the pending operation, and shows 0");
  // Every text has its translation: none is left in Chinese.
  for (const ControlHelp& help : ControlHelpTable()) {
    SCOPED_TRACE(Utf8(NameOf(help.control)));
    for (const char* source : {help.tool_tip, help.description}) {
      EXPECT_NE(Utf8(Translated(source)), source) << "untranslated";
    }
  }
  ExpectNamesAndCaptionsUnchanged(window);
}

TEST(ControlHelpTest, TheFirstLanguageThatFitsChooses) {
  struct Row {
    const char* locale;
    bool english;
  };
  for (const Row& row : {Row{"en_GB", true}, Row{"en_US", true}, Row{"zh_TW", false},
                         Row{"fr_FR", false}, Row{"C", false}}) {
    SCOPED_TRACE(row.locale);
    const WithLocale locale(row.locale);
    EXPECT_EQ(locale.Translated(), row.english);
    EXPECT_EQ(Utf8(Translated(HelpOf(Control::二进制)->tool_tip)),
              row.english ? "Binary (base 2)" : "二进制（基数 2）");
  }
}

}  // namespace
}  // namespace quorvix::ui
