// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/control_help.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <array>

namespace quorvix::ui {
namespace {

using core::Control;

// The translation context of every text of the table.
constexpr char kContext[] = "ControlHelp";

// clang-format off
constexpr std::array kHelp = {
    ControlHelp{Control::八进制, QT_TRANSLATE_NOOP("ControlHelp", "八进制（基数 8）"),
                QT_TRANSLATE_NOOP("ControlHelp", "把显示的数换成八进制；数字 0 到 7 可用")},
    ControlHelp{Control::编辑框4, QT_TRANSLATE_NOOP("ControlHelp", "运算符"),
                QT_TRANSLATE_NOOP("ControlHelp", "待算运算的符号")},
    ControlHelp{Control::编辑框3, QT_TRANSLATE_NOOP("ControlHelp", "当前进制"),
                QT_TRANSLATE_NOOP("ControlHelp", "当前的进制：2、8、10 或 16")},
    ControlHelp{Control::编辑框2, QT_TRANSLATE_NOOP("ControlHelp", "第一个数"),
                QT_TRANSLATE_NOOP("ControlHelp", "待算运算的第一个数，或换进制之前显示的数")},
    ControlHelp{Control::编辑框1, QT_TRANSLATE_NOOP("ControlHelp", "显示"),
                QT_TRANSLATE_NOOP("ControlHelp", "正在输入的数或上次的结果")},
    ControlHelp{Control::十六进制, QT_TRANSLATE_NOOP("ControlHelp", "十六进制（基数 16）"),
                QT_TRANSLATE_NOOP("ControlHelp", "把显示的数换成十六进制；字母 A 到 F 也作数字")},
    ControlHelp{Control::十进制, QT_TRANSLATE_NOOP("ControlHelp", "十进制（基数 10）"),
                QT_TRANSLATE_NOOP("ControlHelp", "把显示的数换成十进制，唯一可用小数点的进制")},
    ControlHelp{Control::二进制, QT_TRANSLATE_NOOP("ControlHelp", "二进制（基数 2）"),
                QT_TRANSLATE_NOOP("ControlHelp", "把显示的数换成二进制；只有数字 0 和 1 可用")},
    ControlHelp{Control::字母C, QT_TRANSLATE_NOOP("ControlHelp", "十六进制数字 C（十二）"),
                QT_TRANSLATE_NOOP("ControlHelp", "在显示的数后加上 C")},
    ControlHelp{Control::字母B, QT_TRANSLATE_NOOP("ControlHelp", "十六进制数字 B（十一）"),
                QT_TRANSLATE_NOOP("ControlHelp", "在显示的数后加上 B")},
    ControlHelp{Control::字母A, QT_TRANSLATE_NOOP("ControlHelp", "十六进制数字 A（十）"),
                QT_TRANSLATE_NOOP("ControlHelp", "在显示的数后加上 A")},
    ControlHelp{Control::字母F, QT_TRANSLATE_NOOP("ControlHelp", "十六进制数字 F（十五）"),
                QT_TRANSLATE_NOOP("ControlHelp", "在显示的数后加上 F")},
    ControlHelp{Control::字母E, QT_TRANSLATE_NOOP("ControlHelp", "十六进制数字 E（十四）"),
                QT_TRANSLATE_NOOP("ControlHelp", "在显示的数后加上 E")},
    ControlHelp{Control::字母D, QT_TRANSLATE_NOOP("ControlHelp", "十六进制数字 D（十三）"),
                QT_TRANSLATE_NOOP("ControlHelp", "在显示的数后加上 D")},
    ControlHelp{Control::组合框1, QT_TRANSLATE_NOOP("ControlHelp", "待算的运算"),
                QT_TRANSLATE_NOOP("ControlHelp", "按等号时要算的运算")},
    ControlHelp{Control::按钮22, QT_TRANSLATE_NOOP("ControlHelp", "下一页"),
                QT_TRANSLATE_NOOP("ControlHelp", "显示数字和运算符的那一页")},
    ControlHelp{Control::按钮21, QT_TRANSLATE_NOOP("ControlHelp", "上一页"),
                QT_TRANSLATE_NOOP("ControlHelp", "显示数字和运算符的那一页")},
    ControlHelp{Control::按钮20, QT_TRANSLATE_NOOP("ControlHelp", "下一页"),
                QT_TRANSLATE_NOOP("ControlHelp", "显示字母和进制键的那一页")},
    ControlHelp{Control::按钮19, QT_TRANSLATE_NOOP("ControlHelp", "上一页"),
                QT_TRANSLATE_NOOP("ControlHelp", "显示字母和进制键的那一页")},
    ControlHelp{Control::退格, QT_TRANSLATE_NOOP("ControlHelp", "退格"),
                QT_TRANSLATE_NOOP("ControlHelp", "删去显示的数的最后一个字符")},
    ControlHelp{Control::清空, QT_TRANSLATE_NOOP("ControlHelp", "清空"),
                QT_TRANSLATE_NOOP("ControlHelp", "忘掉第一个数和待算的运算，显示 0")},
    ControlHelp{Control::等号, QT_TRANSLATE_NOOP("ControlHelp", "等于"),
                QT_TRANSLATE_NOOP("ControlHelp", "以显示的数为第二个数算出待算的运算")},
    ControlHelp{Control::除号, QT_TRANSLATE_NOOP("ControlHelp", "除"),
                QT_TRANSLATE_NOOP("ControlHelp", "以显示的数为被除数，等着除数")},
    ControlHelp{Control::乘号, QT_TRANSLATE_NOOP("ControlHelp", "乘"),
                QT_TRANSLATE_NOOP("ControlHelp", "以显示的数为第一个因数，等着第二个")},
    ControlHelp{Control::减号, QT_TRANSLATE_NOOP("ControlHelp", "减"),
                QT_TRANSLATE_NOOP("ControlHelp", "以显示的数为被减数，等着减数")},
    ControlHelp{Control::加号, QT_TRANSLATE_NOOP("ControlHelp", "加"),
                QT_TRANSLATE_NOOP("ControlHelp", "以显示的数为第一个加数，等着第二个")},
    ControlHelp{Control::小数点, QT_TRANSLATE_NOOP("ControlHelp", "小数点"),
                QT_TRANSLATE_NOOP("ControlHelp", "在显示的数后加上小数点，每个数只加一次")},
    ControlHelp{Control::数字0, QT_TRANSLATE_NOOP("ControlHelp", "数字 0"),
                QT_TRANSLATE_NOOP("ControlHelp", "在显示的数后加上 0")},
    ControlHelp{Control::数字9, QT_TRANSLATE_NOOP("ControlHelp", "数字 9"),
                QT_TRANSLATE_NOOP("ControlHelp", "在显示的数后加上 9")},
    ControlHelp{Control::数字8, QT_TRANSLATE_NOOP("ControlHelp", "数字 8"),
                QT_TRANSLATE_NOOP("ControlHelp", "在显示的数后加上 8")},
    ControlHelp{Control::数字7, QT_TRANSLATE_NOOP("ControlHelp", "数字 7"),
                QT_TRANSLATE_NOOP("ControlHelp", "在显示的数后加上 7")},
    ControlHelp{Control::数字6, QT_TRANSLATE_NOOP("ControlHelp", "数字 6"),
                QT_TRANSLATE_NOOP("ControlHelp", "在显示的数后加上 6")},
    ControlHelp{Control::数字5, QT_TRANSLATE_NOOP("ControlHelp", "数字 5"),
                QT_TRANSLATE_NOOP("ControlHelp", "在显示的数后加上 5")},
    ControlHelp{Control::数字4, QT_TRANSLATE_NOOP("ControlHelp", "数字 4"),
                QT_TRANSLATE_NOOP("ControlHelp", "在显示的数后加上 4")},
    ControlHelp{Control::数字3, QT_TRANSLATE_NOOP("ControlHelp", "数字 3"),
                QT_TRANSLATE_NOOP("ControlHelp", "在显示的数后加上 3")},
    ControlHelp{Control::数字2, QT_TRANSLATE_NOOP("ControlHelp", "数字 2"),
                QT_TRANSLATE_NOOP("ControlHelp", "在显示的数后加上 2")},
    ControlHelp{Control::数字1, QT_TRANSLATE_NOOP("ControlHelp", "数字 1"),
                QT_TRANSLATE_NOOP("ControlHelp", "在显示的数后加上 1")},
};
// clang-format on

}  // namespace

// The texts in these records are still the Chinese source: QT_TRANSLATE_NOOP only marks a literal
// for the translation tools and leaves it as it is. Code that shows one passes it through
// Translated first. The position of a record is not its enumerator, because controls without help
// have no row: 编辑框2 is record 3 here and record 4 in the layout. The array takes its size from its
// rows, so a forgotten row is no compile error.
std::span<const ControlHelp> ControlHelpTable() { return kHelp; }

// Returns a copy of the record, whose two pointers lead to string literals and so outlive it.
std::optional<ControlHelp> HelpOf(Control control) {
  // A linear search, since the gaps in the table rule out indexing by enumerator. The projection
  // compares only the control field, and the first match wins, so a second row for the same
  // control would never be found.
  const auto* found = std::ranges::find(kHelp, control, &ControlHelp::control);
  // This test has to come before the dereference below, as the end of the array is no record.
  if (found == kHelp.end()) return std::nullopt;
  return *found;
}

// source_text has to be one of the table's literals, byte for byte, because the text itself is the
// key of the lookup.
QString Translated(const char* source_text) {
  // kContext has to spell the same word as the first argument of the table's QT_TRANSLATE_NOOP
  // marks; with another word the lookup finds nothing. Qt then returns the source text, so a
  // missing translation shows as Chinese, not as an empty string. The result is a plain string
  // that does not follow a later change of language.
  return QCoreApplication::translate(kContext, source_text);
}

// Translates at the moment of the call, so after a change of translator it has to be called again
// for each widget. Calling it again is harmless: both texts are simply replaced.
void ApplyControlHelp(Control control, QWidget& widget) {
  const std::optional<ControlHelp> help = HelpOf(control);
  // A control without a record leaves the widget untouched: a tooltip or description it already
  // has is not cleared.
  if (!help) return;
  // Qt shows a tooltip that looks like HTML as rich text, so a translation with tags in it would
  // be formatted, not shown literally.
  widget.setToolTip(Translated(help->tool_tip));
  widget.setAccessibleDescription(Translated(help->description));
}

}  // namespace quorvix::ui
