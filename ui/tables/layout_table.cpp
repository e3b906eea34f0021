// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/tables/layout_table.h"

#include <array>

namespace quorvix::ui {
namespace {

using core::Control;

// clang-format off
constexpr std::array<LayoutRecord, core::kControlCount> kLayout = {{
    {.control = Control::八进制, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 1, .rect = {118, 104, 96, 40}, .caption = u8"八进制", .font = FontStyle::kBaseKey},
    {.control = Control::编辑框4, .kind = Kind::kEditBox, .parent = Control::分组框1, .rect = {225, 9, 10, 16}, .edit_box = {.right_aligned = false, .read_only = true, .sunken_frame = false}},
    {.control = Control::编辑框3, .kind = Kind::kEditBox, .rect = {272, 88, 56, 24}, .caption = u8"10", .edit_box = {.right_aligned = false, .read_only = false, .sunken_frame = true}},
    {.control = Control::时钟1, .kind = Kind::kTimer, .rect = {272, 48, 32, 32}},
    {.control = Control::编辑框2, .kind = Kind::kEditBox, .parent = Control::分组框1, .rect = {6, 8, 217, 16}, .caption = u8"0", .edit_box = {.right_aligned = true, .read_only = true, .sunken_frame = false}},
    {.control = Control::编辑框1, .kind = Kind::kEditBox, .parent = Control::分组框1, .rect = {4, 24, 230, 40}, .caption = u8"0", .font = FontStyle::kKeypad, .edit_box = {.right_aligned = true, .read_only = true, .sunken_frame = false}},
    {.control = Control::分组框1, .kind = Kind::kGroupBox, .rect = {0, -3, 238, 66}},
    {.control = Control::十六进制, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 1, .rect = {118, 144, 96, 40}, .caption = u8"十六进制", .font = FontStyle::kBaseKey},
    {.control = Control::十进制, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 1, .rect = {20, 144, 96, 40}, .caption = u8"十进制", .font = FontStyle::kBaseKey, .disabled = true},
    {.control = Control::二进制, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 1, .rect = {20, 104, 96, 40}, .caption = u8"二进制", .font = FontStyle::kBaseKey},
    {.control = Control::字母C, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 1, .rect = {150, 56, 64, 48}, .caption = u8"C", .font = FontStyle::kLetter, .disabled = true},
    {.control = Control::字母B, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 1, .rect = {85, 56, 64, 48}, .caption = u8"B", .font = FontStyle::kLetter, .disabled = true},
    {.control = Control::字母A, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 1, .rect = {20, 56, 64, 48}, .caption = u8"A", .font = FontStyle::kLetter, .disabled = true},
    {.control = Control::字母F, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 1, .rect = {150, 8, 64, 48}, .caption = u8"F", .font = FontStyle::kLetter, .disabled = true},
    {.control = Control::字母E, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 1, .rect = {85, 8, 64, 48}, .caption = u8"E", .font = FontStyle::kLetter, .disabled = true},
    {.control = Control::字母D, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 1, .rect = {20, 8, 64, 48}, .caption = u8"D", .font = FontStyle::kLetter, .disabled = true},
    {.control = Control::组合框1, .kind = Kind::kComboBox, .rect = {272, 16, 40, 20}},
    {.control = Control::按钮22, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 1, .rect = {218, 8, 18, 176}, .caption = u8"→", .hand_cursor = true},
    {.control = Control::按钮21, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 1, .rect = {0, 8, 18, 176}, .caption = u8"←", .hand_cursor = true},
    {.control = Control::按钮20, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 0, .rect = {220, 8, 18, 176}, .caption = u8"→", .hand_cursor = true},
    {.control = Control::按钮19, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 0, .rect = {0, 8, 18, 176}, .caption = u8"←", .hand_cursor = true},
    {.control = Control::退格, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 0, .rect = {20, 8, 48, 32}, .caption = u8"←", .font = FontStyle::kKeypad},
    {.control = Control::清空, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 0, .rect = {72, 8, 48, 32}, .caption = u8"MC", .font = FontStyle::kKeypad},
    {.control = Control::等号, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 0, .rect = {124, 8, 92, 32}, .caption = u8"=", .font = FontStyle::kKeypad},
    {.control = Control::除号, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 0, .rect = {176, 44, 40, 32}, .caption = u8"÷", .font = FontStyle::kKeypad},
    {.control = Control::乘号, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 0, .rect = {176, 80, 40, 32}, .caption = u8"×", .font = FontStyle::kKeypad},
    {.control = Control::减号, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 0, .rect = {176, 116, 40, 32}, .caption = u8"-", .font = FontStyle::kKeypad},
    {.control = Control::加号, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 0, .rect = {176, 152, 40, 32}, .caption = u8"+", .font = FontStyle::kKeypad},
    {.control = Control::小数点, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 0, .rect = {124, 152, 48, 32}, .caption = u8".", .font = FontStyle::kKeypad},
    {.control = Control::数字0, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 0, .rect = {20, 152, 100, 32}, .caption = u8"0", .font = FontStyle::kKeypad},
    {.control = Control::数字9, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 0, .rect = {124, 44, 48, 32}, .caption = u8"9", .font = FontStyle::kKeypad},
    {.control = Control::数字8, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 0, .rect = {72, 44, 48, 32}, .caption = u8"8", .font = FontStyle::kKeypad},
    {.control = Control::数字7, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 0, .rect = {20, 44, 48, 32}, .caption = u8"7", .font = FontStyle::kKeypad},
    {.control = Control::数字6, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 0, .rect = {124, 80, 48, 32}, .caption = u8"6", .font = FontStyle::kKeypad},
    {.control = Control::数字5, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 0, .rect = {72, 80, 48, 32}, .caption = u8"5", .font = FontStyle::kKeypad},
    {.control = Control::数字4, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 0, .rect = {20, 80, 48, 32}, .caption = u8"4", .font = FontStyle::kKeypad},
    {.control = Control::数字3, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 0, .rect = {124, 116, 48, 32}, .caption = u8"3", .font = FontStyle::kKeypad},
    {.control = Control::数字2, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 0, .rect = {72, 116, 48, 32}, .caption = u8"2", .font = FontStyle::kKeypad},
    {.control = Control::数字1, .kind = Kind::kPushButton, .parent = Control::选择夹1, .page = 0, .rect = {20, 116, 48, 32}, .caption = u8"1", .font = FontStyle::kKeypad},
    {.control = Control::选择夹1, .kind = Kind::kPageContainer, .rect = {0, 62, 239, 212}},
}};
// clang-format on

// Record i is control i, so a control's record is found by its enumerator.
static_assert(
    [] {
      // The lambda runs in the compiler, so a table out of order stops the build and costs nothing
      // at run time. The array has core::kControlCount elements whatever number of rows is
      // written: one row too many does not compile, and a row left out leaves a zeroed record at
      // the end. That record's control has value 0, which differs from its own index, so this loop
      // catches the missing row too.
      for (std::size_t i = 0; i < kLayout.size(); ++i) {
        // Row 0 is 八进制, so its enumerator has to be 0; 时钟1 is row 3 and has to be 3. Swap the rows
        // of 编辑框3 and 时钟1 and the loop stops at i = 2, where the record found has enumerator 3. A
        // control listed twice fails as well, because its enumerator can equal only one of the two
        // indexes.
        if (static_cast<std::size_t>(kLayout[i].control) != i) return false;
      }
      // Reaching this point proves that each control has one record, at its own index. It proves
      // nothing about the other fields: a wrong parent, page, rectangle or caption still compiles,
      // so those need checking by eye when a row changes. A new control needs its enumerator and
      // its row at the same position.
      return true;
    }(),
    "the layout table lists the controls in the order of core::Control");

}  // namespace

// The span views the constant array itself, so it, and pointers to its records, stay valid for the
// whole run. Children come before their parents in this order: 编辑框4 is record 1 while its parent
// 分组框1 is record 6, and 选择夹1, the parent of all the push buttons, is the last record. Code that
// builds the window in one pass from the front therefore meets a child before the record of its
// parent. Since the order also means stacking, a caller that visits the records in another order
// has to keep the stacking right by itself.
std::span<const LayoutRecord> LayoutTable() { return kLayout; }

// The enumerator is the index, with no search and no range check, which is why the assertion above
// must hold. A Control value cast from a number outside the enumeration would read past the array.
// LayoutOf(时钟1) reads kLayout[3], the timer's record. The reference points into the constant
// table, so a caller may keep it. Given to IsStore, the record of 编辑框3 yields true: it has no
// parent and its left edge 272 is not less than kOuterWidth, 244. 时钟1 has the same left edge but
// is ruled out by its kind.
const LayoutRecord& LayoutOf(Control control) { return kLayout[static_cast<std::size_t>(control)]; }

}  // namespace quorvix::ui
