// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/control_names.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <array>

#include "ui/widgets/gbk_codec.h"

namespace quorvix::ui {
namespace {

using core::Control;

// Pairs a control with its marked name. The literal stands here because the translation tools
// collect only literals written inside the mark, not names that come from core at run time.
struct NamedControl {
  Control control;
  const char* source;  // the control name, marked for translation
};

// clang-format off
constexpr std::array kNames = {
    NamedControl{Control::八进制, QT_TRANSLATE_NOOP("AccessibleName", "八进制")},
    NamedControl{Control::编辑框4, QT_TRANSLATE_NOOP("AccessibleName", "编辑框4")},
    NamedControl{Control::编辑框3, QT_TRANSLATE_NOOP("AccessibleName", "编辑框3")},
    NamedControl{Control::编辑框2, QT_TRANSLATE_NOOP("AccessibleName", "编辑框2")},
    NamedControl{Control::编辑框1, QT_TRANSLATE_NOOP("AccessibleName", "编辑框1")},
    NamedControl{Control::分组框1, QT_TRANSLATE_NOOP("AccessibleName", "分组框1")},
    NamedControl{Control::十六进制, QT_TRANSLATE_NOOP("AccessibleName", "十六进制")},
    NamedControl{Control::十进制, QT_TRANSLATE_NOOP("AccessibleName", "十进制")},
    NamedControl{Control::二进制, QT_TRANSLATE_NOOP("AccessibleName", "二进制")},
    NamedControl{Control::字母C, QT_TRANSLATE_NOOP("AccessibleName", "字母C")},
    NamedControl{Control::字母B, QT_TRANSLATE_NOOP("AccessibleName", "字母B")},
    NamedControl{Control::字母A, QT_TRANSLATE_NOOP("AccessibleName", "字母A")},
    NamedControl{Control::字母F, QT_TRANSLATE_NOOP("AccessibleName", "字母F")},
    NamedControl{Control::字母E, QT_TRANSLATE_NOOP("AccessibleName", "字母E")},
    NamedControl{Control::字母D, QT_TRANSLATE_NOOP("AccessibleName", "字母D")},
    NamedControl{Control::组合框1, QT_TRANSLATE_NOOP("AccessibleName", "组合框1")},
    NamedControl{Control::按钮22, QT_TRANSLATE_NOOP("AccessibleName", "按钮22")},
    NamedControl{Control::按钮21, QT_TRANSLATE_NOOP("AccessibleName", "按钮21")},
    NamedControl{Control::按钮20, QT_TRANSLATE_NOOP("AccessibleName", "按钮20")},
    NamedControl{Control::按钮19, QT_TRANSLATE_NOOP("AccessibleName", "按钮19")},
    NamedControl{Control::退格, QT_TRANSLATE_NOOP("AccessibleName", "退格")},
    NamedControl{Control::清空, QT_TRANSLATE_NOOP("AccessibleName", "清空")},
    NamedControl{Control::等号, QT_TRANSLATE_NOOP("AccessibleName", "等号")},
    NamedControl{Control::除号, QT_TRANSLATE_NOOP("AccessibleName", "除号")},
    NamedControl{Control::乘号, QT_TRANSLATE_NOOP("AccessibleName", "乘号")},
    NamedControl{Control::减号, QT_TRANSLATE_NOOP("AccessibleName", "减号")},
    NamedControl{Control::加号, QT_TRANSLATE_NOOP("AccessibleName", "加号")},
    NamedControl{Control::小数点, QT_TRANSLATE_NOOP("AccessibleName", "小数点")},
    NamedControl{Control::数字0, QT_TRANSLATE_NOOP("AccessibleName", "数字0")},
    NamedControl{Control::数字9, QT_TRANSLATE_NOOP("AccessibleName", "数字9")},
    NamedControl{Control::数字8, QT_TRANSLATE_NOOP("AccessibleName", "数字8")},
    NamedControl{Control::数字7, QT_TRANSLATE_NOOP("AccessibleName", "数字7")},
    NamedControl{Control::数字6, QT_TRANSLATE_NOOP("AccessibleName", "数字6")},
    NamedControl{Control::数字5, QT_TRANSLATE_NOOP("AccessibleName", "数字5")},
    NamedControl{Control::数字4, QT_TRANSLATE_NOOP("AccessibleName", "数字4")},
    NamedControl{Control::数字3, QT_TRANSLATE_NOOP("AccessibleName", "数字3")},
    NamedControl{Control::数字2, QT_TRANSLATE_NOOP("AccessibleName", "数字2")},
    NamedControl{Control::数字1, QT_TRANSLATE_NOOP("AccessibleName", "数字1")},
    NamedControl{Control::选择夹1, QT_TRANSLATE_NOOP("AccessibleName", "选择夹1")},
};
// clang-format on

// The translation's source text of a name is the control name itself.
constexpr bool SourcesAreControlNames() {
  return std::ranges::all_of(kNames, [](const NamedControl& named) {
    // Compares byte by byte, and different lengths count as unequal. The cast matters where char
    // is signed: the first UTF-8 byte of "八" is 0xE5, which as a signed char is -27 and would
    // never equal the char8_t value 229.
    return std::ranges::equal(std::string_view(named.source), core::ControlName(named.control),
                              [](char source, char8_t name) { return char8_t(source) == name; });
  });
}
// AccessibleName looks up the name from core, not the literal in kNames. If the two differed, the
// translation made for the literal would never be found, so a renamed control has to be changed in
// both places before this compiles. A control with no row goes unnoticed here.
static_assert(SourcesAreControlNames());

// Derived from kNames at compile time, size included, so the two lists cannot drift apart.
constexpr std::array<Control, kNames.size()> kNamedControls = [] {
  std::array<Control, kNames.size()> controls{};
  std::ranges::transform(kNames, controls.begin(), &NamedControl::control);
  return controls;
}();

// The base keys, then the reasons of a refused switch or paste.
constexpr std::array<const char*, 9> kWordCaptions = {
    QT_TRANSLATE_NOOP("Caption", "二进制"),       QT_TRANSLATE_NOOP("Caption", "八进制"),
    QT_TRANSLATE_NOOP("Caption", "十进制"),       QT_TRANSLATE_NOOP("Caption", "十六进制"),
    QT_TRANSLATE_NOOP("Caption", "存在小数点"),   QT_TRANSLATE_NOOP("Caption", "超出范围"),
    QT_TRANSLATE_NOOP("Caption", "不是整数"),     QT_TRANSLATE_NOOP("Caption", "不是本进制的数"),
    QT_TRANSLATE_NOOP("Caption", "粘贴内容过长"),
};

}  // namespace

// Does not search kNames, so a control without a row there still gets an answer: its untranslated
// name, as Qt returns the source text when it finds no translation.
QString AccessibleName(Control control) {
  const std::string_view name = core::ControlNameBytes(control);
  // The view is one of ControlName's literals, so it ends in a zero.
  return QCoreApplication::translate("AccessibleName", name.data());
}

std::span<const Control> NamedControls() { return kNamedControls; }

// Expects the Chinese source caption. "十六进制" is found and translated, while "MC" or "7" comes back
// as it went in.
QString ShownCaption(const QString& caption) {
  // The whole text has to match exactly; a word with an added space is not found. The projection
  // turns each UTF-8 literal into a QString as the search reaches it.
  const auto* word = std::ranges::find(
      kWordCaptions, caption, [](const char* source) { return QString::fromUtf8(source); });
  if (word == kWordCaptions.end()) return caption;
  // Passes the table's own literal, since translate takes a zero-ended char string and not a
  // QString.
  return QCoreApplication::translate("Caption", *word);
}

// The array's size is written out, so a new word needs the 9 raised with it. A size larger than
// the number of words would leave null pointers at the end of this span.
std::span<const char* const> WordCaptions() { return kWordCaptions; }

}  // namespace quorvix::ui
