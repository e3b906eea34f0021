// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the program's heap gives memory back.
#pragma once

class QWidget;

namespace quorvix::app {

// One heap for every thread. Apart from the main thread only Qt's helpers
// (the X event reader, D-Bus) and the font configuration reader run, and
// rarely allocate; each would otherwise get a heap of its own, with pages
// of its own that no other thread reuses. Call before any thread starts.
void UseOneHeap();

// Once window has been painted for the first time, hands the heap pages
// that start-up used and freed back to the system (font configuration
// parsing, text layout and painting leave them behind). Only once.
void TrimHeapAfterFirstPaint(QWidget& window);

}  // namespace quorvix::app
