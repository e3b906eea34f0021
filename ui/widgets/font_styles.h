// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The fonts of the layout's font styles.
#pragma once

#include "ui/tables/layout_table.h"

class QWidget;

namespace quorvix::ui {

// Gives the widget the font of the style: keypad 19 px normal, letter 24 px
// bold, base key 21 px bold, each of the platform's default face at its best
// rendering quality; the default style keeps the platform's dialog font.
void ApplyFontStyle(QWidget& widget, FontStyle style);

}  // namespace quorvix::ui
