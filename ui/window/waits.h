// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two waits a key procedure can make on the user-interface thread.
#pragma once

#include <cstdint>

namespace quorvix::ui {

// Blocks the thread for the given time, handling no events: clicks, ticks and
// repainting wait in the queue. A negative count is 0.
void Delay(int32_t milliseconds);

// Returns no sooner than the given time, dispatching every event that arrives
// meanwhile, so the window paints and answers the window system and the
// accessibility bus. Input among them (a click, a key press, a tick of 时钟1)
// only joins the window's input order, which runs it once the procedure that
// waits has ended. Every pending event is handled, twice over, before the
// clock is read. It sleeps between events. A request to quit made meanwhile
// stays pending for the event loop that called us. 0 or less returns at once,
// dispatching nothing.
void DelayWithEvents(int32_t milliseconds);

}  // namespace quorvix::ui
