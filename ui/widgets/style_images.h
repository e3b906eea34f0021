// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The images the style draws the window with, read ahead of the first paint.
#pragma once

namespace quorvix::ui {

// Qt's Fusion style draws a group box's frame (分组框1) from a PNG among
// Qt's own resources, which QPixmap reads at the first paint and keeps in
// the pixmap cache. That read guesses the format and so first loads every
// image format plugin installed (gif, ico, jpeg, with their libraries) to
// ask each whether it reads the file, before Qt's built-in PNG reader does.
// This reads the same file the same way while no plugin can be found, so
// the cache holds the same pixmap and the paint takes it from there. It has
// to come before any other image is read (the plugin list is kept once
// found); with another style, or a Qt without that file, it does nothing.
void CacheStyleImages();

}  // namespace quorvix::ui
