// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Ctrl+C (the platform's copy keys) anywhere in the main window copies the
// display's text to the clipboard. An edit box that has text selected keeps
// the key and copies its selection, as edit boxes always do.
#pragma once

class QLineEdit;
class QWidget;

namespace quorvix::ui {

// Adds the copy shortcut to window, copying the text of display. The edit
// boxes that are children of window when this is called pass the key on to
// the shortcut while nothing in them is selected.
void InstallCopyShortcut(QWidget& window, const QLineEdit& display);

}  // namespace quorvix::ui
