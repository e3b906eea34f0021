// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The out-of-sight stores 编辑框3 and 组合框1 as assistive technology finds
// them: readable, but read-only, invisible objects with nothing to edit,
// select or act on and no place on screen; what a client tries through them
// changes no store. The shown boxes stay visible text in their places.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPushButton>
#include <functional>

#include "tests/support/qt/window_test_support.h"
#include "ui/window/main_window.h"

namespace quorvix::ui {
namespace {

using core::Control;
using testing::AccessibleOf;
using testing::Find;
using testing::NameOf;
using testing::Utf8;

TEST(StoreAccessibilityTest, TheStoresAreReadOnlyInvisibleObjectsWithNothingToActOn) {
  MainWindow window;
  window.ShowAndStartDelivery();
  for (const Control store : {Control::编辑框3, Control::组合框1}) {
    SCOPED_TRACE(Utf8(NameOf(store)));
    QAccessibleInterface& accessible = AccessibleOf(Find(window, store));
    const QAccessible::State state = accessible.state();
    EXPECT_TRUE(state.readOnly);
    EXPECT_FALSE(state.editable);
    EXPECT_FALSE(state.focusable);
    EXPECT_TRUE(state.invisible);
    EXPECT_TRUE(state.offscreen);
    EXPECT_TRUE(accessible.rect().isEmpty()) << "a place on screen for a store";
    EXPECT_EQ(accessible.actionInterface(), nullptr);
    EXPECT_EQ(accessible.editableTextInterface(), nullptr);
    EXPECT_EQ(accessible.valueInterface(), nullptr);
  }
  // What they hold can be read.
  QAccessibleTextInterface* base = AccessibleOf(Find(window, Control::编辑框3)).textInterface();
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(Utf8(base->text(0, base->characterCount())), "10");
  EXPECT_TRUE(base->characterRect(0).isEmpty());
  Find<QPushButton>(window, Control::加号)->click();
  EXPECT_EQ(Utf8(AccessibleOf(Find(window, Control::组合框1)).text(QAccessible::Value)), "+");
  // The shown boxes keep their place and stay in sight.
  for (const Control shown : {Control::编辑框1, Control::编辑框2, Control::编辑框4}) {
    SCOPED_TRACE(Utf8(NameOf(shown)));
    QAccessibleInterface& accessible = AccessibleOf(Find(window, shown));
    EXPECT_FALSE(accessible.state().invisible);
    EXPECT_FALSE(accessible.rect().isEmpty());
  }
}

TEST(StoreAccessibilityTest, NothingAClientTriesThroughAStoreChangesIt) {
  struct Attempt {
    const char* name;
    Control store;
    std::function<void(QAccessibleInterface&)> act;
  };
  const Attempt attempts[] = {
      {"a value written to the base", Control::编辑框3,
       [](QAccessibleInterface& store) { store.setText(QAccessible::Value, "2"); }},
      {"a name written to the base", Control::编辑框3,
       [](QAccessibleInterface& store) { store.setText(QAccessible::Name, "2"); }},
      {"a selection set in the base", Control::编辑框3,
       [](QAccessibleInterface& store) { store.textInterface()->setSelection(0, 0, 2); }},
      {"a selection added to the base", Control::编辑框3,
       [](QAccessibleInterface& store) { store.textInterface()->addSelection(0, 1); }},
      {"the base's caret moved", Control::编辑框3,
       [](QAccessibleInterface& store) { store.textInterface()->setCursorPosition(1); }},
      {"the base scrolled to its end", Control::编辑框3,
       [](QAccessibleInterface& store) { store.textInterface()->scrollToSubstring(0, 2); }},
      {"a value written to the operation", Control::组合框1,
       [](QAccessibleInterface& store) { store.setText(QAccessible::Value, "/"); }},
  };
  MainWindow window;
  window.ShowAndStartDelivery();
  // A pending addition of 12, in base 10.
  for (const Control key : {Control::数字1, Control::数字2, Control::加号}) {
    Find<QPushButton>(window, key)->click();
  }
  for (const Attempt& attempt : attempts) {
    SCOPED_TRACE(attempt.name);
    attempt.act(AccessibleOf(Find(window, attempt.store)));
    EXPECT_EQ(window.Form().Text(Control::编辑框3), "10");
    EXPECT_EQ(window.Form().SelectedIndex(), 0);
    QAccessibleTextInterface& base = *AccessibleOf(Find(window, Control::编辑框3)).textInterface();
    EXPECT_EQ(base.selectionCount(), 0);
    EXPECT_EQ(base.cursorPosition(), 0);
  }
  for (const Control key : {Control::数字3, Control::数字0, Control::等号}) {
    Find<QPushButton>(window, key)->click();
  }
  EXPECT_EQ(window.Form().Text(Control::编辑框1), "42");
}

}  // namespace
}  // namespace quorvix::ui
