// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The images the style draws the window with, read ahead of the first paint.
#pragma once

namespace quorvix::ui {

// Reads the PNG from which Fusion draws 分组框1's frame into the pixmap
// cache, as the first paint would, but with no image format plugin loaded
// (docs/performance.md says why). Call before any other image is read; with
// another style, or a Qt without that file, it does nothing.
void CacheStyleImages();

}  // namespace quorvix::ui
