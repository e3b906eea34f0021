// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/form_snapshot.h"

#include "tests/support/texts.h"

namespace quorvix::testing {

using core::Control;

// Reads the form through its const interface only. A field added to FormSnapshot has to be added
// here, in Restore and in UnexpectedChanges, or a change to it goes unnoticed.
FormSnapshot TakeSnapshot(const core::Form& form) {
  FormSnapshot snapshot;
  snapshot.display = form.Text(Control::编辑框1);
  snapshot.first_operand = form.Text(Control::编辑框2);
  snapshot.base_text = form.Text(Control::编辑框3);
  snapshot.sign = form.Text(Control::编辑框4);
  // Bit i belongs to the control whose enum value is i. Restore, UnexpectedChanges and the
  // invariant checks index the bitset the same way.
  for (std::size_t i = 0; i < core::kControlCount; ++i) {
    snapshot.disabled[i] = form.Disabled(static_cast<Control>(i));
  }
  snapshot.page = form.CurrentPage();
  snapshot.selected_index = form.SelectedIndex();
  snapshot.caption = form.Caption();
  return snapshot;
}

// Goes through the form's ordinary setters one by one, so the form passes through mixed states
// until the last call returns.
void Restore(core::Form& form, const FormSnapshot& snapshot) {
  form.SetText(Control::编辑框1, snapshot.display);
  form.SetText(Control::编辑框2, snapshot.first_operand);
  form.SetText(Control::编辑框3, snapshot.base_text);
  form.SetText(Control::编辑框4, snapshot.sign);
  for (std::size_t i = 0; i < core::kControlCount; ++i) {
    form.SetDisabled(static_cast<Control>(i), snapshot.disabled[i]);
  }
  form.SetCurrentPage(snapshot.page);
  form.SetSelectedIndex(snapshot.selected_index);
  form.SetCaption(snapshot.caption);
}

std::string TextOf(const core::Form& form, Control box) { return Plain(form.Text(box)); }

std::string CaptionOf(const core::Form& form) { return Plain(form.Caption()); }

namespace {

// Appends nothing when the texts are equal. Each finding ends in "; ", so findings can follow one
// another in out, and an empty out means that nothing differed.
void CompareText(std::string& out, std::string_view name, const text::Text& before,
                 const text::Text& after) {
  if (before != after)
    out += std::string(name) + " " + Quoted(before) + " -> " + Quoted(after) + "; ";
}

void CompareNumber(std::string& out, std::string_view name, int32_t before, int32_t after) {
  if (before != after) {
    out += std::string(name) + " " + std::to_string(before) + " -> " + std::to_string(after) + "; ";
  }
}

}  // namespace

// Each field is compared only when its bit in may_change is clear. If the display goes from "12"
// to "123", a mask of kDisplay gives an empty result, while the default of 0 gives the finding for
// 编辑框1. Bits are combined with |, as in kDisplay | kSign.
std::string UnexpectedChanges(const FormSnapshot& before, const FormSnapshot& after,
                              uint32_t may_change) {
  std::string out;
  if (!(may_change & kDisplay)) CompareText(out, "编辑框1", before.display, after.display);
  if (!(may_change & kFirstOperand)) {
    CompareText(out, "编辑框2", before.first_operand, after.first_operand);
  }
  if (!(may_change & kBaseText)) CompareText(out, "编辑框3", before.base_text, after.base_text);
  if (!(may_change & kSign)) CompareText(out, "编辑框4", before.sign, after.sign);
  // One bit stands for the Disabled flags of all controls together. A caller that expects only
  // some of them to change has to check the others itself.
  if (!(may_change & kDisabled)) {
    for (std::size_t i = 0; i < core::kControlCount; ++i) {
      if (before.disabled[i] != after.disabled[i]) {
        // Gives one finding for each control that differs, so a switch of base compared without
        // kDisabled can produce a long text.
        out += std::string(core::ControlNameBytes(static_cast<Control>(i))) + ".Disabled " +
               (before.disabled[i] ? "true" : "false") + " -> " +
               (after.disabled[i] ? "true" : "false") + "; ";
      }
    }
  }
  if (!(may_change & kPage)) CompareNumber(out, "CurrentPage", before.page, after.page);
  if (!(may_change & kSelectedIndex)) {
    CompareNumber(out, "SelectedIndex", before.selected_index, after.selected_index);
  }
  if (!(may_change & kCaption)) CompareText(out, "Caption", before.caption, after.caption);
  return out;
}

}  // namespace quorvix::testing
