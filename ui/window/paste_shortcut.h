// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Ctrl+V (the platform's paste keys) anywhere in the main window hands the
// clipboard's text to the core's paste, which enters a number on the display
// or says in the caption why it does not. The read-only boxes leave the keys
// to the window; the shortcut decides nothing itself.
#pragma once

#include "core/form.h"

class QWidget;

namespace quorvix::ui {

// Adds the paste shortcut to window, pasting onto form.
void InstallPasteShortcut(QWidget& window, core::Form& form);

}  // namespace quorvix::ui
