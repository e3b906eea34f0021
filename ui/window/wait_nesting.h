// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How deep the waits with events of the key procedures nest, and the clicks
// held back at the bound.
//
// A click that arrives during backspace's wait runs inside it, and a click
// on backspace waits in turn, one level deeper. A storm of clicks (an
// auto-clicker, scripted accessibility clicks) would nest without end and
// exhaust the stack. So past kMaxDepth a click is held back instead, in an
// ordered queue, and so is every click after it while any is held: nothing
// is lost and nothing overtakes. Held clicks run one at a time in arrival
// order, each as an event of its own, from the event loop or from a wait that
// still has room and whose time is not up; a held click that waits thus lets
// the next held one run inside its wait, as it would have, had it arrived
// there. Each still runs its own whole wait. A wait whose time is up runs no
// held click while it handles what is pending before it returns: the held
// clicks are the program's own queue, not events that came in meanwhile, and
// running them there would keep every wait above the bound from ever
// returning, so that the storm would run one click at a time.
#pragma once

#include <QObject>
#include <QPointer>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "ui/tables/binding_table.h"

namespace quorvix::ui {

class WaitNesting {
 public:
  // How deep waits with events may nest; far beyond a hand on the keys, far
  // below what the stack holds.
  static constexpr int32_t kMaxDepth = 16;

  // deliver runs a click's binding (checking the key's state then). Held
  // clicks are posted to context, whose event loop runs them.
  WaitNesting(QObject& context, std::function<void(const Binding&)> deliver);

  // A wait with events (DelayWithEvents) one level deeper.
  void Wait(int32_t milliseconds);
  // The waits with events running now, each inside the one before.
  int32_t Depth() const { return static_cast<int32_t>(wait_ends_.size()); }
  // True when no further wait may begin: a click is held, a tick skipped.
  bool Full() const { return Depth() >= kMaxDepth; }

  // Runs the click's procedure now, or holds it back (see above).
  void Click(const Binding& click);
  // The clicks held back now.
  std::size_t Held() const { return held_.size(); }
  // Forgets every held click: the window has closed.
  void DropHeld() { held_.clear(); }

 private:
  void PostNextHeld();
  void RunNextHeld();

  QPointer<QObject> context_;
  std::function<void(const Binding&)> deliver_;
  std::deque<const Binding*> held_;
  // When each wait running now ends, the innermost last: one entry per
  // level of nesting.
  std::vector<std::chrono::steady_clock::time_point> wait_ends_;
  bool next_posted_ = false;
};

}  // namespace quorvix::ui
