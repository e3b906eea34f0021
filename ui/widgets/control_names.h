// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology calls each control, and the words the window
// shows: Chinese, as the controls' names and the layout's captions, translated
// through Qt's translation system but for Chinese and the C and POSIX locales,
// where tools find the controls by name. Digits, letters and signs stay.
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
