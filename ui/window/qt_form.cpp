// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/qt_form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>

#include "ui/widgets/control_names.h"
#include "ui/widgets/gbk_codec.h"
#include "ui/window/main_window.h"
#include "ui/window/waits.h"

namespace quorvix::ui {
namespace {

using core::Control;

constexpr int32_t kLastItem = 3;  // 组合框1 holds "+", "-", "*", "/"

}  // namespace

QtForm::QtForm(MainWindow& window) : window_(window) {}

// qobject_cast gives null for a null widget as well as for one of another class, so the one test
// covers both.
text::Text QtForm::Text(Control box) const {
  const auto* edit = qobject_cast<const QLineEdit*>(window_.Widget(box));
  if (edit == nullptr) return {};
  return ToGbk(edit->text());
}

void QtForm::SetText(Control box, std::string_view text) {
  if (auto* edit = qobject_cast<QLineEdit*>(window_.Widget(box))) edit->setText(FromGbk(text));
}

// isEnabled() is also false while a parent widget is disabled, so this can be true for a control
// that SetDisabled never touched.
bool QtForm::Disabled(Control control) const {
  if (const QWidget* widget = window_.Widget(control)) return !widget->isEnabled();
  return flag_only_disabled_[static_cast<std::size_t>(control)];
}

void QtForm::SetDisabled(Control control, bool disabled) {
  if (QWidget* widget = window_.Widget(control)) {
    widget->setEnabled(!disabled);
  } else {
    flag_only_disabled_[static_cast<std::size_t>(control)] = disabled;
  }
}

int32_t QtForm::CurrentPage() const { return window_.CurrentPage(); }

void QtForm::SetCurrentPage(int32_t page) { window_.ShowPage(page); }

int32_t QtForm::SelectedIndex() const {
  return static_cast<QComboBox*>(window_.Widget(Control::组合框1))->currentIndex();
}

// Out-of-range values are pulled to the nearest end: 7 selects item 3, and -5 becomes -1, which
// clears the selection. The cast is unchecked, so 组合框1 must exist and be a QComboBox.
void QtForm::SetSelectedIndex(int32_t index) {
  static_cast<QComboBox*>(window_.Widget(Control::组合框1))
      ->setCurrentIndex(std::clamp(index, -1, kLastItem));
}

text::Text QtForm::Caption() const {
  // The window's own title until a caption is written; then what was written,
  // whatever the window shows for it.
  return written_caption_ ? *written_caption_ : ToGbk(window_.windowTitle());
}

void QtForm::SetCaption(std::string_view caption) {
  // An empty caption counts as written too: Caption() then returns it, not the window's title.
  // Stored before the title changes, so a handler of the title change already reads the new
  // caption.
  written_caption_ = text::Text(caption);
  window_.setWindowTitle(ShownCaption(FromGbk(caption)));
}

// The ui:: is needed: a plain Delay here would name this method and recurse without end.
void QtForm::Delay(int32_t milliseconds) { ui::Delay(milliseconds); }

// Events are handled during this wait, so the form's state may differ when it returns.
void QtForm::DelayWithEvents(int32_t milliseconds) { ui::DelayWithEvents(milliseconds); }

}  // namespace quorvix::ui
