// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tooltips and accessible descriptions of the controls: every key, strip
// and box has both, in Chinese by default and in the user's language through
// the translation, English where none fits.
#include "ui/widgets/control_help.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <string>

#include "tests/support/qt/window_test_support.h"
#include "ui/tables/layout_table.h"
#include "ui/window/main_window.h"

namespace quorvix::ui {
namespace {

using core::Control;
using testing::Find;
using testing::NameOf;
using testing::Utf8;
using testing::WithLocale;

// The table test below holds HelpOf to this answer for the controls that have a widget. A kind
// that gains a tooltip must be added here, or its controls fail as having help they should not
// have.
bool TakesHelp(Kind kind) {
  return kind == Kind::kPushButton || kind == Kind::kEditBox || kind == Kind::kComboBox;
}

// One row of expected texts in UTF-8. The tests pass each widget's QString through Utf8 before
// comparing, so a mismatch prints as readable text.
struct Help {
  Control control;
  std::string tool_tip;
  std::string description;
};

// Every control's own texts, in layout order, written out by hand.
// clang-format off
const Help kChinese[] = {
    {Control::八进制, "八进制（基数 8）", "把显示的数换成八进制；数字 0 到 7 可用"},
    {Control::编辑框4, "运算符", "待算运算的符号"},
    {Control::编辑框3, "当前进制", "当前的进制：2、8、10 或 16"},
    {Control::编辑框2, "第一个数", "待算运算的第一个数，或换进制之前显示的数"},
    {Control::编辑框1, "显示", "正在输入的数或上次的结果"},
    {Control::十六进制, "十六进制（基数 16）", "把显示的数换成十六进制；字母 A 到 F 也作数字"},
    {Control::十进制, "十进制（基数 10）", "把显示的数换成十进制，唯一可用小数点的进制"},
    {Control::二进制, "二进制（基数 2）", "把显示的数换成二进制；只有数字 0 和 1 可用"},
    {Control::字母C, "十六进制数字 C（十二）", "在显示的数后加上 C"},
    {Control::字母B, "十六进制数字 B（十一）", "在显示的数后加上 B"},
    {Control::字母A, "十六进制数字 A（十）", "在显示的数后加上 A"},
    {Control::字母F, "十六进制数字 F（十五）", "在显示的数后加上 F"},
    {Control::字母E, "十六进制数字 E（十四）", "在显示的数后加上 E"},
    {Control::字母D, "十六进制数字 D（十三）", "在显示的数后加上 D"},
    {Control::组合框1, "待算的运算", "按等号时要算的运算"},
    {Control::按钮22, "下一页", "显示数字和运算符的那一页"},
    {Control::按钮21, "上一页", "显示数字和运算符的那一页"},
    {Control::按钮20, "下一页", "显示字母和进制键的那一页"},
    {Control::按钮19, "上一页", "显示字母和进制键的那一页"},
    {Control::退格, "退格", "删去显示的数的最后一个字符"},
    {Control::清空, "清空", "忘掉第一个数和待算的运算，显示 0"},
    {Control::等号, "等于", "以显示的数为第二个数算出待算的运算"},
    {Control::除号, "除", "以显示的数为被除数，等着除数"},
    {Control::乘号, "乘", "以显示的数为第一个因数，等着第二个"},
    {Control::减号, "减", "以显示的数为被减数，等着减数"},
    {Control::加号, "加", "以显示的数为第一个加数，等着第二个"},
    {Control::小数点, "小数点", "在显示的数后加上小数点，每个数只加一次"},
    {Control::数字0, "数字 0", "在显示的数后加上 0"},
    {Control::数字9, "数字 9", "在显示的数后加上 9"},
    {Control::数字8, "数字 8", "在显示的数后加上 8"},
    {Control::数字7, "数字 7", "在显示的数后加上 7"},
    {Control::数字6, "数字 6", "在显示的数后加上 6"},
    {Control::数字5, "数字 5", "在显示的数后加上 5"},
    {Control::数字4, "数字 4", "在显示的数后加上 4"},
    {Control::数字3, "数字 3", "在显示的数后加上 3"},
    {Control::数字2, "数字 2", "在显示的数后加上 2"},
    {Control::数字1, "数字 1", "在显示的数后加上 1"},
};
// clang-format on

TEST(ControlHelpTest, EveryKeyStripAndBoxHasItsOwnChineseTooltipAndDescription) {
  // Declared before the window, so the language is in place while the window is built and is
  // destroyed only after it.
  const WithLocale chinese("zh_CN");
  ASSERT_FALSE(chinese.Translated()) << "Chinese is the texts' own language";
  const MainWindow window;
  std::size_t with_help = 0;
  for (const LayoutRecord& record : LayoutTable()) {
    // A record can have no widget in this window. It is skipped before the count, so it needs no
    // row in kChinese.
    QWidget* widget = window.Widget(record.control);
    if (widget == nullptr) continue;
    SCOPED_TRACE(Utf8(NameOf(record.control)));
    // Checks both directions: a push button, edit box or combo box must have an entry, and a
    // control of another kind must have none.
    EXPECT_EQ(HelpOf(record.control).has_value(), TakesHelp(record.kind));
    if (!TakesHelp(record.kind)) {
      EXPECT_TRUE(widget->toolTip().isEmpty());
      continue;
    }
    // Counts only widgets that must have help. The total is compared with kChinese after the loop.
    ++with_help;
    const auto* row = std::ranges::find(kChinese, record.control, &Help::control);
    // Has to be fatal, because the next lines read through row, and the end of the array is not a
    // row.
    ASSERT_NE(row, std::end(kChinese)) << "no expected texts for this control";
    EXPECT_EQ(Utf8(widget->toolTip()), row->tool_tip);
    EXPECT_EQ(Utf8(widget->accessibleDescription()), row->description);
  }
  // The loop finds a widget without a row; this finds the reverse. A row whose control has no
  // widget, or a control listed twice, makes the array larger than the count.
  EXPECT_EQ(with_help, std::size(kChinese));
}

TEST(ControlHelpTest, EnglishThroughTheTranslation) {
  const WithLocale english("en_US");
  ASSERT_TRUE(english.Translated()) << "no English translation in the resources";
  const MainWindow window;
  // A sample is enough here, since the next test asks for every text. 按钮19 and 按钮20 lead to the
  // same page and share a description, so only the tooltip tells previous from next; 按钮21 and 按钮22
  // are paired the same way.
  const Help rows[] = {
      {Control::二进制, "Binary (base 2)",
       "Shows the number in base 2; only the digits 0 and 1 can be used"},
      {Control::十六进制, "Hexadecimal (base 16)",
       "Shows the number in base 16; the letters A to F serve as digits too"},
      {Control::按钮19, "Previous page", "Shows the page with the letters and the base keys"},
      {Control::按钮20, "Next page", "Shows the page with the letters and the base keys"},
      {Control::按钮21, "Previous page", "Shows the page with the digits and the operators"},
      {Control::按钮22, "Next page", "Shows the page with the digits and the operators"},
      {Control::清空, "Clear", "Forgets the first number and the pending operation, and shows 0"},
      {Control::退格, "Backspace", "Removes the last character of the number shown"},
      {Control::编辑框1, "Display", "The number being entered or the last result"},
      {Control::字母A, "Hexadecimal digit A (ten)", "Appends A to the number shown"},
  };
  for (const Help& row : rows) {
    SCOPED_TRACE(Utf8(NameOf(row.control)));
    EXPECT_EQ(Utf8(Find(window, row.control)->toolTip()), row.tool_tip);
    EXPECT_EQ(Utf8(Find(window, row.control)->accessibleDescription()), row.description);
  }
}

// Every translation carries every tooltip and description.
TEST(ControlHelpTest, EveryTranslationHasEveryText) {
  // One locale for each translation. Regional variants and languages without a translation are the
  // subject of the last test.
  for (const char* locale : {"en_US", "de_DE", "fr_FR", "es_ES", "ja_JP", "ru_RU", "pt_BR"}) {
    SCOPED_TRACE(locale);
    const WithLocale language(locale);
    // A failure here returns from the whole test, so the locales after it in the list are not
    // tried.
    ASSERT_TRUE(language.Translated());
    for (const ControlHelp& help : ControlHelpTable()) {
      SCOPED_TRACE(Utf8(NameOf(help.control)));
      for (const char* source : {help.tool_tip, help.description}) {
        // Asks the translator itself, which returns an empty string for a text it lacks.
        // QCoreApplication::translate would return the Chinese source instead and hide the gap.
        // The context "ControlHelp" is part of the key.
        EXPECT_FALSE(language.translator()->translate("ControlHelp", source).isEmpty())
            << "untranslated: " << source;
      }
    }
  }
}

TEST(ControlHelpTest, TheFirstLanguageThatFitsChooses) {
  struct Row {
    const char* locale;
    // Whether a translation is in use, not whether the user's own language has one: it_IT expects
    // true, with English texts.
    bool translated;
    std::string binary;  // the tooltip of 二进制
  };
  // The region does not have to match: fr_CA gets the same French as fr_FR, and de_AT gets German.
  // Both Chinese locales and C stay untranslated and show the source text, so zh_TW reads the same
  // as zh_CN.
  const Row rows[] = {
      {"en_GB", true, "Binary (base 2)"},
      {"en_US", true, "Binary (base 2)"},
      {"zh_TW", false, "二进制（基数 2）"},
      {"zh_CN", false, "二进制（基数 2）"},
      {"C", false, "二进制（基数 2）"},
      {"fr_FR", true, "Binaire (base 2)"},
      {"fr_CA", true, "Binaire (base 2)"},
      {"de_AT", true, "Binär (Basis 2)"},
      {"es_MX", true, "Binario (base 2)"},
      {"ja_JP", true, "2進数（基数 2）"},
      {"ru_RU", true, "Двоичная (основание 2)"},
      {"pt_BR", true, "Binário (base 2)"},
      // No translation: English.
      {"it_IT", true, "Binary (base 2)"},
      {"nl_NL", true, "Binary (base 2)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.locale);
    const WithLocale locale(row.locale);
    EXPECT_EQ(locale.Translated(), row.translated);
    // No window is needed, because the text is looked up directly. The arrow relies on 二进制 having
    // help, which the first test checks for its kind.
    EXPECT_EQ(Utf8(Translated(HelpOf(Control::二进制)->tool_tip)), row.binary);
  }
}

}  // namespace
}  // namespace quorvix::ui
