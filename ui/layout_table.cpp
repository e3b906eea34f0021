// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layout_table.h"

#include <array>

namespace quorvix::ui {
namespace {

using core::Control;

// clang-format off
constexpr std::array<LayoutRecord, core::kControlCount> kLayout = {{
    {Control::八进制, Kind::kPushButton, Control::选择夹1, 1, {118, 104, 96, 40}, "八进制", FontStyle::kBaseKey, false},
    {Control::编辑框4, Kind::kEditBox, Control::分组框1, -1, {225, 9, 10, 16}, "", FontStyle::kDefault, false, false, {false, true, false}},
    {Control::编辑框3, Kind::kEditBox, std::nullopt, -1, {272, 88, 56, 24}, "10", FontStyle::kDefault, false, false, {false, false, true}},
    {Control::时钟1, Kind::kTimer, std::nullopt, -1, {272, 48, 32, 32}, "", FontStyle::kDefault, false},
    {Control::编辑框2, Kind::kEditBox, Control::分组框1, -1, {6, 8, 217, 16}, "0", FontStyle::kDefault, false, false, {true, true, false}},
    {Control::编辑框1, Kind::kEditBox, Control::分组框1, -1, {4, 24, 230, 40}, "0", FontStyle::kKeypad, false, false, {true, true, false}},
    {Control::分组框1, Kind::kGroupBox, std::nullopt, -1, {0, -3, 238, 66}, "", FontStyle::kDefault, false},
    {Control::十六进制, Kind::kPushButton, Control::选择夹1, 1, {118, 144, 96, 40}, "十六进制", FontStyle::kBaseKey, false},
    {Control::十进制, Kind::kPushButton, Control::选择夹1, 1, {20, 144, 96, 40}, "十进制", FontStyle::kBaseKey, true},
    {Control::二进制, Kind::kPushButton, Control::选择夹1, 1, {20, 104, 96, 40}, "二进制", FontStyle::kBaseKey, false},
    {Control::字母C, Kind::kPushButton, Control::选择夹1, 1, {150, 56, 64, 48}, "C", FontStyle::kLetter, true},
    {Control::字母B, Kind::kPushButton, Control::选择夹1, 1, {85, 56, 64, 48}, "B", FontStyle::kLetter, true},
    {Control::字母A, Kind::kPushButton, Control::选择夹1, 1, {20, 56, 64, 48}, "A", FontStyle::kLetter, true},
    {Control::字母F, Kind::kPushButton, Control::选择夹1, 1, {150, 8, 64, 48}, "F", FontStyle::kLetter, true},
    {Control::字母E, Kind::kPushButton, Control::选择夹1, 1, {85, 8, 64, 48}, "E", FontStyle::kLetter, true},
    {Control::字母D, Kind::kPushButton, Control::选择夹1, 1, {20, 8, 64, 48}, "D", FontStyle::kLetter, true},
    {Control::组合框1, Kind::kComboBox, std::nullopt, -1, {272, 16, 40, 20}, "", FontStyle::kDefault, false},
    {Control::按钮22, Kind::kPushButton, Control::选择夹1, 1, {218, 8, 18, 176}, "→", FontStyle::kDefault, false, true},
    {Control::按钮21, Kind::kPushButton, Control::选择夹1, 1, {0, 8, 18, 176}, "←", FontStyle::kDefault, false, true},
    {Control::按钮20, Kind::kPushButton, Control::选择夹1, 0, {220, 8, 18, 176}, "→", FontStyle::kDefault, false, true},
    {Control::按钮19, Kind::kPushButton, Control::选择夹1, 0, {0, 8, 18, 176}, "←", FontStyle::kDefault, false, true},
    {Control::退格, Kind::kPushButton, Control::选择夹1, 0, {20, 8, 48, 32}, "←", FontStyle::kKeypad, false},
    {Control::清空, Kind::kPushButton, Control::选择夹1, 0, {72, 8, 48, 32}, "MC", FontStyle::kKeypad, false},
    {Control::等号, Kind::kPushButton, Control::选择夹1, 0, {124, 8, 92, 32}, "=", FontStyle::kKeypad, false},
    {Control::除号, Kind::kPushButton, Control::选择夹1, 0, {176, 44, 40, 32}, "÷", FontStyle::kKeypad, false},
    {Control::乘号, Kind::kPushButton, Control::选择夹1, 0, {176, 80, 40, 32}, "×", FontStyle::kKeypad, false},
    {Control::减号, Kind::kPushButton, Control::选择夹1, 0, {176, 116, 40, 32}, "-", FontStyle::kKeypad, false},
    {Control::加号, Kind::kPushButton, Control::选择夹1, 0, {176, 152, 40, 32}, "+", FontStyle::kKeypad, false},
    {Control::小数点, Kind::kPushButton, Control::选择夹1, 0, {124, 152, 48, 32}, ".", FontStyle::kKeypad, false},
    {Control::数字0, Kind::kPushButton, Control::选择夹1, 0, {20, 152, 100, 32}, "0", FontStyle::kKeypad, false},
    {Control::数字9, Kind::kPushButton, Control::选择夹1, 0, {124, 44, 48, 32}, "9", FontStyle::kKeypad, false},
    {Control::数字8, Kind::kPushButton, Control::选择夹1, 0, {72, 44, 48, 32}, "8", FontStyle::kKeypad, false},
    {Control::数字7, Kind::kPushButton, Control::选择夹1, 0, {20, 44, 48, 32}, "7", FontStyle::kKeypad, false},
    {Control::数字6, Kind::kPushButton, Control::选择夹1, 0, {124, 80, 48, 32}, "6", FontStyle::kKeypad, false},
    {Control::数字5, Kind::kPushButton, Control::选择夹1, 0, {72, 80, 48, 32}, "5", FontStyle::kKeypad, false},
    {Control::数字4, Kind::kPushButton, Control::选择夹1, 0, {20, 80, 48, 32}, "4", FontStyle::kKeypad, false},
    {Control::数字3, Kind::kPushButton, Control::选择夹1, 0, {124, 116, 48, 32}, "3", FontStyle::kKeypad, false},
    {Control::数字2, Kind::kPushButton, Control::选择夹1, 0, {72, 116, 48, 32}, "2", FontStyle::kKeypad, false},
    {Control::数字1, Kind::kPushButton, Control::选择夹1, 0, {20, 116, 48, 32}, "1", FontStyle::kKeypad, false},
    {Control::选择夹1, Kind::kPageContainer, std::nullopt, -1, {0, 62, 239, 212}, "", FontStyle::kDefault, false},
}};
// clang-format on

}  // namespace

// Gives the rows in table order, which carries meaning: the window raises them in reverse, so an
// earlier row lies above a later sibling. A parent may stand after its children, as 选择夹1 does in
// the last row, so a caller has to create every widget before it sets any parent. Positions are
// relative to the parent: 数字7 at (20, 44) inside 选择夹1 at (0, 62) appears at (20, 106) in the
// window. Page is 0 or 1 for children of 选择夹1 and -1 for the rest.
std::span<const LayoutRecord> LayoutTable() { return kLayout; }

// Looks up by position, without a search: the enumerator's value is the row index, so the rows
// must stand in the order of the Control enumerators. 时钟1, for example, is the fourth row and
// needs the value 3. Moving a row or an enumerator alone would silently return another control's
// record, and a row left out would leave a value-initialized one at the end of the array. The
// index is not range-checked, so control must be a real enumerator below kControlCount. The
// reference points into static storage and stays valid for the whole run.
const LayoutRecord& LayoutOf(Control control) { return kLayout[static_cast<std::size_t>(control)]; }

}  // namespace quorvix::ui
