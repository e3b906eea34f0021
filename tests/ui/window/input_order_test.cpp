// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The order of all input, on the in-memory form and a clock of the test's
// own: clicks and key presses arrive at given times; a digit's pause lets
// nothing in, a wait with events takes in what arrives before it ends, and
// everything runs through the window's input order, as the window runs it. The
// display shows whether each input ran once, in the order it came, and as
// soon as what came before it had run.
#include "ui/window/input_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base_switch.h"
#include "core/control.h"
#include "core/gbk.h"
#include "core/key_catalogue.h"
#include "core/keyboard.h"
#include "tests/support/memory_form.h"

namespace quorvix::ui {
namespace {

using core::Control;

enum class By { kClick, kPress };

struct Arrival {
  int64_t at_ms;
  By by;
  Control key;  // the key clicked, or whose keyboard key is pressed
};

// The keys one after another, every_ms apart from from_ms on.
std::vector<Arrival> Evenly(By by, const std::vector<Control>& keys, int64_t every_ms,
                            int64_t from_ms = 0) {
  std::vector<Arrival> arrivals;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    arrivals.push_back({from_ms + static_cast<int64_t>(i) * every_ms, by, keys[i]});
  }
  return arrivals;
}

std::vector<Arrival> Joined(std::vector<Arrival> first, const std::vector<Arrival>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// Digits and a few signs as keys: "12<3" is 数字1, 数字2, 退格, 数字3.
std::vector<Control> Keys(std::string_view typed) {
  std::vector<Control> keys;
  for (const char c : typed) {
    switch (c) {
      case '<':
        keys.push_back(Control::退格);
        break;
      case '+':
        keys.push_back(Control::加号);
        break;
      case '*':
        keys.push_back(Control::乘号);
        break;
      case '=':
        keys.push_back(Control::等号);
        break;
      case 'A':
        keys.push_back(Control::字母A);
        break;
      case 'C':
        keys.push_back(Control::字母C);
        break;
      default:
        keys.push_back(core::DigitKey(c - '0'));
    }
  }
  return keys;
}

// The in-memory form on a clock of its own, with the event loop played out:
// an arrival comes in at its time or, when a procedure runs then, as soon as
// the thread handles events again.
class Timeline final : public testing::MemoryForm {
 public:
  void Delay(int32_t milliseconds) override {
    MemoryForm::Delay(milliseconds);
    now_ms_ += std::max(0, milliseconds);  // nothing comes in
  }
  void DelayWithEvents(int32_t milliseconds) override {
    MemoryForm::DelayWithEvents(milliseconds);
    if (milliseconds <= 0) return;
    const text::Text display = Text(Control::编辑框1);
    const int64_t end = now_ms_ + milliseconds;
    while (!pending_.empty() && pending_.front().at_ms < end) TakeIn();
    now_ms_ = end;
    if (Text(Control::编辑框1) != display) ++waits_that_ran_input;
  }
  void SetText(Control box, std::string_view text) override {
    MemoryForm::SetText(box, text);
    if (box == Control::编辑框1) written_at.push_back(now_ms_);
  }

  // Every arrival, in time order, each run through the input order.
  void Play(std::vector<Arrival> arrivals) {
    std::ranges::stable_sort(arrivals, {}, &Arrival::at_ms);
    pending_.assign(arrivals.begin(), arrivals.end());
    while (!pending_.empty()) TakeIn();
    EXPECT_FALSE(order_.Running());
    EXPECT_EQ(order_.Waiting(), 0U);
  }

  std::vector<int64_t> written_at;  // when 编辑框1 was written, in ms
  int waits_that_ran_input = 0;     // waits with events in which the display changed

 private:
  void TakeIn() {
    const Arrival arrival = pending_.front();
    pending_.pop_front();
    now_ms_ = std::max(now_ms_, arrival.at_ms);
    // As the window does: a press runs its code, a click its key.
    const core::KeyRow& key = core::KeyOf(arrival.key);
    if (arrival.by == By::kPress) {
      ASSERT_NE(key.virtual_key, 0) << core::ControlNameBytes(arrival.key);
      order_.Run([this, &key] { core::PressKey(*this, key.virtual_key); });
    } else {
      order_.Run([this, &key] { core::Click(*this, key); });
    }
  }

  InputOrder order_;
  int64_t now_ms_ = 0;
  std::deque<Arrival> pending_;
};

std::string Text(const core::Form& form, Control box) { return form.Text(box).c_str(); }

TEST(InputOrderTest, EveryInputRunsOnceInTheOrderItCame) {
  struct Case {
    const char* name;
    std::string display;  // before the first arrival
    std::vector<Arrival> arrivals;
    std::string shown;
    std::optional<std::string> first_operand = {};
    std::optional<core::Base> base = {};
  };
  const std::vector<Arrival> storm(300, Arrival{0, By::kClick, Control::退格});
  const Case cases[] = {
      {.name = "BackspaceThenThreeAndFourClicked20MsApartOn12",
       .display = "12",
       .arrivals = Evenly(By::kClick, Keys("<34"), 20),
       .shown = "134"},
      {.name = "KeypadBurstWithBackspacesAt120MsAKey",
       .display = "0",
       .arrivals = Evenly(By::kPress, Keys("12<34<56<78"), 120),
       .shown = "13578"},
      {.name = "KeypadBurstWithBackspacesAt60MsAKey",
       .display = "0",
       .arrivals = Evenly(By::kPress, Keys("12<34<56<78"), 60),
       .shown = "13578"},
      {.name = "NineTwoBackspacesDigitsBackspaceSixAt120MsAKey",
       .display = "0",
       .arrivals = Evenly(By::kPress, Keys("9<<12345<6"), 120),
       .shown = "12346"},
      {.name = "NineTwoBackspacesDigitsBackspaceSixAt60MsAKey",
       .display = "0",
       .arrivals = Evenly(By::kPress, Keys("9<<12345<6"), 60),
       .shown = "12346"},
      {.name = "OneRestOneThreeBackspaceNine",
       .display = "0",
       .arrivals =
           Joined(Evenly(By::kPress, Keys("1"), 0), Evenly(By::kPress, Keys("13<9"), 80, 500)),
       .shown = "119"},
      {.name = "TwoFiveAndAClickOnBase16SoonAfter",
       .display = "0",
       .arrivals = {{0, By::kPress, Control::数字2},
                    {80, By::kPress, Control::数字5},
                    {130, By::kClick, Control::十六进制}},
       .shown = "19"},
      {.name = "FiveThenThreeWithinADigitsPause",
       .display = "0",
       .arrivals = Evenly(By::kPress, Keys("53"), 10),
       .shown = "53"},
      {.name = "FiveThreeFiveWithinADigitsPause",
       .display = "0",
       .arrivals = Evenly(By::kPress, Keys("535"), 10),
       .shown = "535"},
      {.name = "TimesThenTwoRunTheOperatorFirst",
       .display = "7",
       .arrivals = Evenly(By::kPress, Keys("*2"), 10),
       .shown = "2",
       .first_operand = "7"},
      {.name = "TwelvePlusThreeEnterWithinOnePause",
       .display = "0",
       .arrivals = Evenly(By::kPress, Keys("12+3="), 10),
       .shown = "15",
       .first_operand = "12"},
      {.name = "LettersInBase16InTheOrderTyped",
       .display = "F",
       .arrivals = Evenly(By::kPress, Keys("CA"), 10),
       .shown = "FCA",
       .base = core::Base::kHexadecimal},
      {.name = "ClickedAndPressedKeysMixed",
       .display = "0",
       .arrivals = {{0, By::kClick, Control::数字1},
                    {30, By::kPress, Control::数字2},
                    {60, By::kClick, Control::退格},
                    {90, By::kPress, Control::数字3},
                    {120, By::kClick, Control::数字4}},
       .shown = "134"},
      {.name = "AStormOnBackspaceThenTwelvePlusThirtyEquals",
       .display = std::string(300, '7'),
       .arrivals = Joined(storm, Evenly(By::kClick, Keys("12+30="), 20, 40'000)),
       .shown = "42",
       .first_operand = "12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Timeline form;
    if (c.base) core::SwitchBase(form, *c.base);
    form.SetText(Control::编辑框1, c.display);
    form.Play(c.arrivals);
    EXPECT_EQ(Text(form, Control::编辑框1), c.shown);
    if (c.first_operand) {
      EXPECT_EQ(Text(form, Control::编辑框2), *c.first_operand);
    }
    EXPECT_EQ(form.waits_that_ran_input, 0) << "input ran inside a procedure's wait";
  }
}

TEST(InputOrderTest, EachPressActsAsSoonAsWhatCameBeforeItHasRun) {
  struct Case {
    const char* name;
    std::vector<Arrival> arrivals;
    std::vector<int64_t> written_at;  // ms: each digit its 100 ms pause after it may run
  };
  const Case cases[] = {
      {"eight digits at 150 ms a key: each its pause after its press",
       Evenly(By::kPress, Keys("12345678"), 150),
       {100, 250, 400, 550, 700, 850, 1000, 1150}},
      {"eight digits at 60 ms a key: each its pause after the one before",
       Evenly(By::kPress, Keys("12345678"), 60),
       {100, 200, 300, 400, 500, 600, 700, 800}},
      {"a backspace's wait, then the digits that came during it",
       Joined(Evenly(By::kClick, Keys("1<"), 100), Evenly(By::kPress, Keys("23"), 30, 120)),
       {100, 200, 300, 400}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Timeline form;
    form.written_at.clear();
    form.Play(c.arrivals);
    EXPECT_EQ(form.written_at, c.written_at);
  }
}

TEST(InputOrderTest, AnInputThatComesWhileAnotherRunsWaitsForItsEnd) {
  InputOrder order;
  std::vector<std::string> ran;
  order.Run([&] {
    ran.emplace_back("first begins");
    order.Run([&] {
      ran.emplace_back("second");
      order.Run([&] { ran.emplace_back("fourth"); });
    });
    order.Run([&] { ran.emplace_back("third"); });
    EXPECT_EQ(order.Waiting(), 2U);
    ran.emplace_back("first ends");
  });
  EXPECT_EQ(ran,
            (std::vector<std::string>{"first begins", "first ends", "second", "third", "fourth"}));
  EXPECT_FALSE(order.Running());
}

TEST(InputOrderTest, ClearDropsWhatWaitsAndAFailedInputLeavesTheOrderWorking) {
  InputOrder order;
  std::vector<std::string> ran;
  order.Run([&] {
    order.Run([&] { ran.emplace_back("dropped"); });
    order.Clear();
  });
  EXPECT_TRUE(ran.empty());
  EXPECT_THROW(order.Run([] { throw std::runtime_error("failed"); }), std::runtime_error);
  EXPECT_FALSE(order.Running());
  order.Run([&] { ran.emplace_back("after"); });
  EXPECT_EQ(ran, std::vector<std::string>{"after"});
}

}  // namespace
}  // namespace quorvix::ui
