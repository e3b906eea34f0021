// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/tables/keyboard_polling.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/key_catalogue.h"

namespace quorvix::ui {
namespace {

// One run of a key's procedure in this tick.
struct Run {
  uint64_t press;  // the press it answers; 0 for a key held from earlier ticks
  const core::KeyRow* key;
};

}  // namespace

void PollKeyboard(core::Form& form, KeyState& keys) {
  // Every row is asked exactly once, in polling order, before anything runs:
  // the answers are the key state at the moment of the query.
  std::vector<Run> runs;
  for (const core::KeyRow* key : core::kPolledKeys) {
    if (keys.GetAsyncKeyState(key->virtual_key) == 0) continue;
    const KeyRuns answered = keys.LastRuns(key->virtual_key);
    if (answered.held) runs.push_back({.press = 0, .key = key});
    for (const uint64_t press : answered.presses) runs.push_back({.press = press, .key = key});
  }
  // Held keys (0) come first and keep the polling order; the presses follow in
  // the order they were made, so 5 then 3 typed within one tick give "53".
  std::ranges::stable_sort(runs, {}, &Run::press);
  // Whether a key is disabled is asked when its turn comes: a key run before
  // it may change the base.
  for (const Run& run : runs) core::Click(form, *run.key);
}

}  // namespace quorvix::ui
