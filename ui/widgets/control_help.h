// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What each key, strip and box of the main window does, in a few words (its
// tooltip) and in a sentence (its accessible description). The texts are
// Chinese in the code and translated through Qt's translation system; the
// captions and the accessible names stay the controls' own.
#pragma once

#include <optional>
#include <span>

#include "core/control.h"

class QString;
class QWidget;

namespace quorvix::ui {

struct ControlHelp {
  core::Control control;
  const char* tool_tip;     // UTF-8 source text, marked for translation
  const char* description;  // UTF-8 source text, marked for translation
};

// One record per push button, edit box and the combo box, in layout order.
std::span<const ControlHelp> ControlHelpTable();
// The record of a control; nullopt for a control without help (the timer,
// the display frame, the page container).
std::optional<ControlHelp> HelpOf(core::Control control);

// The source text in the current translation.
QString Translated(const char* source_text);
// Sets the translated tooltip and accessible description of widget from the
// record of control, if it has one.
void ApplyControlHelp(core::Control control, QWidget& widget);

}  // namespace quorvix::ui
