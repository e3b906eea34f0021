// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/core/form_state.h"

#include <sstream>

namespace quorvix::testing {
namespace {

using core::Control;

// Slot i of FormState::texts holds the text of kBoxes[i], in Snapshot and in Difference alike, so
// the length here has to stay that of texts.
constexpr std::array<Control, 4> kBoxes = {Control::编辑框1, Control::编辑框2, Control::编辑框3,
                                           Control::编辑框4};

}  // namespace

std::string TextOf(const core::Form& form, Control box) {
  // A named value gives begin() and end() one and the same object; two calls of Text could yield
  // iterators into different ones.
  const text::Text value = form.Text(box);
  return std::string(value.begin(), value.end());
}

std::string CaptionOf(const core::Form& form) {
  const text::Text caption = form.Caption();
  return std::string(caption.begin(), caption.end());
}

FormState Snapshot(const core::Form& form) {
  FormState state{};
  for (std::size_t i = 0; i < kBoxes.size(); ++i) {
    state.texts[i] = TextOf(form, kBoxes[i]);
  }
  // The loop index doubles as the enumerator, which takes the controls to be numbered from 0 to
  // kControlCount - 1 without gaps.
  for (std::size_t i = 0; i < core::kControlCount; ++i) {
    state.disabled[i] = form.Disabled(static_cast<Control>(i));
  }
  state.selected_index = form.SelectedIndex();
  state.page = form.CurrentPage();
  state.caption = CaptionOf(form);
  return state;
}

// Compares field by field, so a field added to FormState has to be read in Snapshot and compared
// here too, or a change in it goes unreported.
std::string Difference(const FormState& before, const FormState& after) {
  std::ostringstream out;
  for (std::size_t i = 0; i < kBoxes.size(); ++i) {
    if (before.texts[i] != after.texts[i]) {
      out << core::ControlName(kBoxes[i]) << ": \"" << before.texts[i] << "\" -> \""
          << after.texts[i] << "\"\n";
    }
  }
  for (std::size_t i = 0; i < core::kControlCount; ++i) {
    if (before.disabled[i] != after.disabled[i]) {
      // The stream has no boolalpha, so the flags print as digits: a control that became disabled
      // ends in ".Disabled: 0 -> 1".
      out << core::ControlName(static_cast<Control>(i)) << ".Disabled: " << before.disabled[i]
          << " -> " << after.disabled[i] << "\n";
    }
  }
  if (before.selected_index != after.selected_index) {
    out << "SelectedIndex: " << before.selected_index << " -> " << after.selected_index << "\n";
  }
  if (before.page != after.page)
    out << "CurrentPage: " << before.page << " -> " << after.page << "\n";
  if (before.caption != after.caption) {
    out << "Caption: \"" << before.caption << "\" -> \"" << after.caption << "\"\n";
  }
  return out.str();
}

}  // namespace quorvix::testing
