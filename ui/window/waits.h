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
// meanwhile (a click or a tick runs its procedure to its end inside the wait).
// Every pending event is handled, twice over, before the clock is read, so
// events that queue up while one of them runs all run inside the wait, however
// long it took. It sleeps between events. A request to quit made meanwhile
// stays pending for the event loop that called us. 0 or less returns at once,
// dispatching nothing.
void DelayWithEvents(int32_t milliseconds);

}  // namespace quorvix::ui
