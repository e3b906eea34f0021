// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The icon of the main window.
#pragma once

#include <QIcon>

namespace quorvix::ui {

// The 64 x 64 icon from the resources, read as PNG by name, so that no image
// format plugin is loaded to guess the format (docs/performance.md).
QIcon WindowIcon();

}  // namespace quorvix::ui
