// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The out-of-sight stores 编辑框3 and 组合框1 on the accessibility bus:
// read-only, invisible objects whose values can be read and which nothing a
// client sends can change (docs/behaviour.md). Which controls are stores is
// the layout's (IsStore, layout_table.h).
#pragma once

#include <QAccessible>
#include <QRect>

namespace quorvix::ui {

// A store's accessible state: state as Qt makes it, read-only, not editable,
// not focusable and neither visible nor on screen.
inline QAccessible::State ClosedStoreState(QAccessible::State state) {
  state.readOnly = true;
  state.editable = false;
  state.focusable = false;
  state.focused = false;
  state.selectableText = false;
  state.invisible = true;
  state.offscreen = true;
  return state;
}

// A store has no place on screen (it lies outside the window), so a client
// asking what is at a point never finds it.
inline QRect ClosedStoreRect() { return {}; }

// Whether a store offers an interface of this type: none that acts or writes
// (actions, editable text, a value to set); reading its text stays.
inline bool ClosedStoreOffers(QAccessible::InterfaceType type) {
  return type != QAccessible::ActionInterface && type != QAccessible::EditableTextInterface &&
         type != QAccessible::ValueInterface;
}

}  // namespace quorvix::ui
