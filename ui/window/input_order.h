// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one order of the window's input: every click, key press, assistive
// press, paste and tick of 时钟1 runs through here, once each, in the order it
// came; one that comes while another runs waits for its end, so nothing nests
// or overtakes. It does not know what an input does.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>

namespace quorvix::ui {

class InputOrder {
 public:
  // Runs the input now when none runs; otherwise it runs after the one running
  // and every input that came before it.
  void Run(std::function<void()> input);
  // True while an input runs.
  bool Running() const { return running_; }
  // The inputs that came while another ran and have not run yet.
  std::size_t Waiting() const { return waiting_.size(); }
  // Forgets the waiting inputs: the window has closed.
  void Clear() { waiting_.clear(); }

 private:
  std::deque<std::function<void()>> waiting_;
  bool running_ = false;
};

}  // namespace quorvix::ui
