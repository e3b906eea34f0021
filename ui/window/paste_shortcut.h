// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Ctrl+V (the platform's paste keys) anywhere in the main window hands the
// clipboard's text, as it is at the press, to the window's paste. The
// read-only boxes leave the keys to the window; the shortcut decides nothing
// itself.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace quorvix::ui {

// Adds the paste shortcut to window; paste takes the clipboard's text as UTF-8.
void InstallPasteShortcut(QWidget& window, std::function<void(std::string)> paste);

}  // namespace quorvix::ui
