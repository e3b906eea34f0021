// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/soak/backspace_bursts.h"

#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "tests/support/qt/window_test_support.h"

namespace quorvix::testing {

using core::Control;

// Queues bursts of clicks on one key and compares the display with what that many single cuts
// would leave. The constructor hooks a wait counter into its own form and puts that form into the
// window's delivery path; the destructor takes it out again, so the window must outlive this
// object. MaybeBurst runs events until the clicks are done and returns its findings as text.
BackspaceBursts::BackspaceBursts(ui::MainWindow& window, uint64_t seed, int32_t wait_ms)
    : window_(window), form_(window.Form(), wait_ms), random_(seed ^ 0x9E3779B97F4A7C15ULL) {
  form_.arrivals = [this] { ++waits_; };
  ui::MainWindowProbe::SetDeliveryForm(window_, &form_);
}

BackspaceBursts::~BackspaceBursts() { ui::MainWindowProbe::SetDeliveryForm(window_, nullptr); }

std::string BackspaceBursts::MaybeBurst() {
  if (Below(kStepsPerBurst) != 0) return {};
  auto* backspace = Find<QPushButton>(window_, Control::退格);
  const bool storm = bursts_ == 0 || Below(kBurstsPerStorm) == 0;
  const int clicks = storm ? kStormClicks : 1 + Below(kMaxBurst);
  const text::Text before = window_.Form().Text(Control::编辑框1);
  waits_ = 0;
  // Each click on a timer of its own, all due at once: a wait dispatches the
  // next one inside it.
  for (int i = 0; i < clicks; ++i) {
    QTimer::singleShot(1, Qt::PreciseTimer, &window_, [backspace] { backspace->click(); });
  }
  ++bursts_;
  clicks_ += clicks;
  // The count goes up during a wait, so it can be reached while the last click is still running;
  // the input order must be idle too before the display is read.
  const bool done = ProcessEventsUntil(
      [&] {
        const ui::InputOrder& input = ui::MainWindowProbe::Input(window_);
        return waits_ >= clicks && !input.Running() && input.Waiting() == 0;
      },
      60'000);
  std::string findings;
  if (!done || waits_ != clicks) {
    findings += "a burst of " + std::to_string(clicks) + " clicks on 退格 ran " +
                std::to_string(waits_) + " of them; ";
  }
  const text::Text after = window_.Form().Text(Control::编辑框1);
  // The min keeps the length from wrapping below zero: 5 clicks on 3 characters take off 3 and
  // leave an empty text.
  const text::Text expected =
      before.substr(0, before.size() - std::min(before.size(), static_cast<std::size_t>(clicks)));
  if (after != expected) {
    findings += "after a burst of " + std::to_string(clicks) + " clicks on 退格 the display \"" +
                std::string(before.c_str()) + "\" became \"" + std::string(after.c_str()) +
                "\", expected \"" + std::string(expected.c_str()) + "\"; ";
  }
  return findings;
}

}  // namespace quorvix::testing
