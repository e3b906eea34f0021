// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A random user of the calculator. Each step is one event: a click on a key of
// the shown page (enabled or not) or on its page strip, a polling tick with a
// random set of keys held, or a write to a store that no key makes (a text put
// into 编辑框3, a selection in 组合框1). Events also arrive during a wait with
// events, as during backspace's wait, and run after the event that waited, in
// the order they came. After every event it checks what the event did and the
// invariants of the state.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/control.h"
#include "core/keyboard.h"
#include "tests/soak/soak_form.h"
#include "tests/support/form_snapshot.h"

namespace quorvix::testing {

// Answers the key-state query from a set of held keys, each with its own
// non-zero answer.
class HeldKeys final : public core::Keyboard {
 public:
  int32_t GetAsyncKeyState(int32_t virtual_key) override;
  std::vector<std::pair<int32_t, int32_t>> held;  // virtual-key code, answer
};

class RandomUser {
 public:
  // Installs itself as the arrivals of form: about half of the waits with
  // events get one more random event, which runs once the event that waited
  // has run; at most three wait at a time.
  RandomUser(SoakForm& form, uint64_t seed);
  ~RandomUser();
  RandomUser(const RandomUser&) = delete;
  RandomUser& operator=(const RandomUser&) = delete;

  // Delivers one event, then whatever arrived during its waits, and checks each.
  // Gives what went wrong, empty when every check held.
  std::string Step();

  // The last events delivered, oldest first, with the events that arrived
  // during a wait indented.
  std::string History() const;

  // Events delivered so far, those that arrived during a wait included.
  int64_t delivered() const { return delivered_; }

  // Which corners the events have reached so far, so that a soak can show it
  // did not stay in a small part of the state.
  struct Coverage {
    std::array<int64_t, 4> events_in_base{};  // binary, octal, decimal, hexadecimal
    int64_t arrived_during_waits = 0;         // came during a wait with events, ran after it
    int64_t refused_switches = 0;             // a refusal caption after a base key
    int64_t special_results = 0;              // a "#" on the display: 1.#INF, -1.#IND
    int64_t exponent_results = 0;             // an "e" on the display
    int64_t typed_base_texts = 0;             // events after a stray text in 编辑框3
  };
  const Coverage& coverage() const { return coverage_; }

 private:
  enum class Kind { kClick, kTick, kTypeBaseText, kSelect };
  struct Event {
    Kind kind = Kind::kClick;
    core::Control control = core::Control::编辑框1;  // the key clicked
    std::vector<std::pair<int32_t, int32_t>> held;   // the keys held for a tick
    text::Text typed;                                // the text typed into 编辑框3
    int32_t index = 0;                               // the selection written
  };

  static constexpr int kMaxArrived = 3;

  Event Pick();
  std::string Deliver(const Event& event, bool arrived);
  std::string Expected(const Event& event, const FormSnapshot& before,
                       const FormSnapshot& after) const;
  std::string ExpectedTick(const Event& event, const FormSnapshot& before,
                           const FormSnapshot& after) const;
  std::string ExpectedClick(core::Control key, const FormSnapshot& before,
                            const FormSnapshot& after) const;
  void DuringWait();
  void Count(const Event& event, const FormSnapshot& before, const FormSnapshot& after);
  std::string Describe(const Event& event) const;
  int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

  SoakForm& form_;
  std::mt19937_64 random_;
  HeldKeys keys_;
  std::array<std::vector<core::Control>, 2> page_keys_;
  bool base_text_typed_ = false;
  int arrived_ = 0;  // events that came during the waits of the one running
  // The state at the end of the wait with events of the event running.
  std::optional<FormSnapshot> wait_end_;
  struct Delivered {
    int64_t number;
    bool arrived;  // during a wait, and ran after it
    Event event;
  };
  std::deque<Delivered> history_;
  int64_t delivered_ = 0;
  Coverage coverage_;
};

}  // namespace quorvix::testing
