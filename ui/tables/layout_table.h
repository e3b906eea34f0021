// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout of the main window as data: one record per control, in table
// order (earlier records stack above later siblings), record i for the
// control whose enumerator is i. Plain data, no toolkit.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/control.h"

namespace quorvix::ui {

enum class Kind { kPushButton, kEditBox, kComboBox, kGroupBox, kPageContainer, kTimer };

// keypad: 19 px normal; letter: 24 px bold; base key: 21 px bold;
// default: the platform's dialog font.
enum class FontStyle { kDefault, kKeypad, kLetter, kBaseKey };

struct Rect {
  int32_t left, top, width, height;
};

// The settings of an edit box: alignment, whether the user may type into it,
// and whether it has a sunken frame.
struct EditBoxSettings {
  bool right_aligned;
  bool read_only;
  bool sunken_frame;
};

struct LayoutRecord {
  core::Control control;
  Kind kind;
  std::optional<core::Control> parent = std::nullopt;  // nullopt: the main window
  int32_t page = -1;                                   // page of 选择夹1, or -1 elsewhere
  Rect rect;                        // left, top, width, height in the parent's client area
  std::u8string_view caption = {};  // button caption or initial text
  FontStyle font = FontStyle::kDefault;
  bool disabled = false;
  bool hand_cursor = false;       // the page strips show a hand-shaped pointer
  EditBoxSettings edit_box = {};  // edit boxes only
};

std::span<const LayoutRecord> LayoutTable();
const LayoutRecord& LayoutOf(core::Control control);

inline constexpr int32_t kOuterWidth = 244;  // nominal outer size, frame included
inline constexpr int32_t kOuterHeight = 278;
inline constexpr int32_t kTimerPeriodMs = 200;

// The stores 编辑框3 and 组合框1: controls of the main window that lie wholly
// right of its width (the timer is no control one sees).
constexpr bool IsStore(const LayoutRecord& record) {
  return !record.parent && record.kind != Kind::kTimer && record.rect.left >= kOuterWidth;
}

// Whether the control is a tab stop, taking the keyboard focus: the push
// buttons and edit boxes in sight. The stores hold state, not input, and take
// neither the focus nor keys.
constexpr bool IsTabStop(const LayoutRecord& record) {
  return (record.kind == Kind::kPushButton || record.kind == Kind::kEditBox) && !IsStore(record);
}

}  // namespace quorvix::ui
