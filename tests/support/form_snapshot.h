// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Everything a form holds, read at one moment, and the comparison of two such
// moments field by field, so that a test can say what a key changed.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>

#include "core/control.h"
#include "core/form.h"
#include "text/text.h"

namespace quorvix::testing {

struct FormSnapshot {
  text::Text display;        // 编辑框1
  text::Text first_operand;  // 编辑框2
  text::Text base_text;      // 编辑框3
  text::Text sign;           // 编辑框4
  std::bitset<core::kControlCount> disabled;
  int32_t page = 0;
  int32_t selected_index = -1;
  text::Text caption;
};

FormSnapshot TakeSnapshot(const core::Form& form);
// Writes every part of the snapshot to the form.
void Restore(core::Form& form, const FormSnapshot& snapshot);

// The fields of a snapshot, for saying which of them may change.
enum Field : uint32_t {
  kDisplay = 1u << 0,
  kFirstOperand = 1u << 1,
  kBaseText = 1u << 2,
  kSign = 1u << 3,
  kDisabled = 1u << 4,
  kPage = 1u << 5,
  kSelectedIndex = 1u << 6,
  kCaption = 1u << 7,
};

// Describes every field outside may_change that differs between before and
// after ("编辑框2 \"12\" -> \"0\""); empty when none does.
std::string UnexpectedChanges(const FormSnapshot& before, const FormSnapshot& after,
                              uint32_t may_change = 0);

// The text of an edit box, and the caption, as plain strings for assertions.
std::string TextOf(const core::Form& form, core::Control box);
std::string CaptionOf(const core::Form& form);

}  // namespace quorvix::testing
