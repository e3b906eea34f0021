// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The icon of the main window.
#pragma once

#include <QIcon>

namespace quorvix::ui {

// The 64 x 64 icon from the resources, decoded by Qt's own PNG reader. A
// reader left to guess the format asks every image format plugin installed
// (gif, ico, jpeg, ...) whether it reads "png" before it falls back on its
// own, and so loads them all; naming the format and not guessing loads none.
QIcon WindowIcon();

}  // namespace quorvix::ui
