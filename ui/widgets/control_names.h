// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology calls each control, and the words the window
// shows. Both are written in Chinese, as the controls' own names and the
// layout's captions, and translated through Qt's translation system: in
// Chinese and in the C and POSIX locales nothing changes, so tools that find
// the controls by name find them there; elsewhere a control is named by what
// it is ("7", "Plus", "Display") and the base keys and the refusal captions
// speak the user's language. Digits, letters and signs are shown as they are.
#pragma once

#include <QString>
#include <span>

#include "core/control.h"

namespace quorvix::ui {

// The accessible name of a control in the current translation: its control
// name untranslated.
QString AccessibleName(core::Control control);
// Every control with a widget, each with its name as the translation's
// source text (the timer, which is no widget, has none).
std::span<const core::Control> NamedControls();

// A caption or window caption as the window shows it: the words of the base
// keys and of the refusal captions in the current translation, any other text
// unchanged.
QString ShownCaption(const QString& caption);
// The captions that are words, as source texts of the translation.
std::span<const char* const> WordCaptions();

}  // namespace quorvix::ui
