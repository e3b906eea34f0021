// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Bursts of clicks on 退格 for the window soak: real clicks through the
// window's own click path, many arriving during the waits of the ones
// before, so that they wait in the window's input order. After a burst every
// click must have run exactly once.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "tests/soak/soak_form.h"
#include "ui/window/main_window.h"

namespace quorvix::testing {

class BackspaceBursts {
 public:
  // Puts a form with waits of wait_ms in front of window's deliveries.
  BackspaceBursts(ui::MainWindow& window, uint64_t seed, int32_t wait_ms);
  ~BackspaceBursts();
  BackspaceBursts(const BackspaceBursts&) = delete;
  BackspaceBursts& operator=(const BackspaceBursts&) = delete;

  // Now and then (one step in kStepsPerBurst on average) a burst, delivered
  // to its end: mostly of 1 to kMaxBurst clicks; the first one, and one in
  // kBurstsPerStorm after it, a storm of kStormClicks, deeper than the stack
  // would hold if the clicks nested. Gives what went wrong, empty when every
  // click ran once.
  std::string MaybeBurst();

  int64_t bursts() const { return bursts_; }
  int64_t clicks() const { return clicks_; }

  static constexpr int kStepsPerBurst = 50;
  static constexpr int kMaxBurst = 99;
  static constexpr int kBurstsPerStorm = 200;
  static constexpr int kStormClicks = 20'000;

 private:
  int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

  ui::MainWindow& window_;
  SoakForm form_;
  std::mt19937_64 random_;
  int64_t waits_ = 0;  // waits with events run, one per backspace
  int64_t bursts_ = 0;
  int64_t clicks_ = 0;
};

}  // namespace quorvix::testing
