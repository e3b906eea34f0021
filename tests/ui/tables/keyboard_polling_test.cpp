// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tick of 时钟1 on a scripted key state and the in-memory form: which codes
// it asks, in which order the reported keys run, and that it keeps no memory.
#include "ui/tables/keyboard_polling.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/base_switch.h"
#include "core/control.h"
#include "core/gbk.h"
#include "tests/support/form_snapshot.h"
#include "tests/support/memory_form.h"

namespace quorvix::ui {
namespace {

using core::Control;
using testing::MemoryForm;
using testing::TextOf;

constexpr int32_t kNumpad0 = 0x60;
constexpr int32_t kMultiply = 0x6A;
constexpr int32_t kAdd = 0x6B;
constexpr int32_t kBack = 0x08;
constexpr int32_t kSubtract = 0x6D;
constexpr int32_t kDivide = 0x6F;
constexpr int32_t kReturn = 0x0D;
constexpr int32_t kDecimal = 0x6E;

constexpr int32_t Numpad(int digit) { return kNumpad0 + digit; }

// The order in which a tick asks for the keys.
constexpr std::array<int32_t, 17> kPollingOrder = {
    Numpad(0), Numpad(1), Numpad(2), Numpad(3), Numpad(4), Numpad(5),
    Numpad(6), Numpad(7), Numpad(8), Numpad(9), kMultiply, kAdd,
    kBack,     kSubtract, kDivide,   kReturn,   kDecimal,
};

// Answers `answer` for the codes in `reported` and 0 for all others, and
// records every code it is asked for.
class ScriptedKeyState : public KeyState {
 public:
  int32_t GetAsyncKeyState(int32_t virtual_key) override {
    log->push_back(virtual_key);
    return reported.contains(virtual_key) ? answer : 0;
  }

  std::set<int32_t> reported;
  int32_t answer = 0x8000;
  std::vector<int32_t> asked;
  std::vector<int32_t>* log = &asked;  // where the queries go; several states may share one
};

std::vector<int32_t> Repeated(const std::vector<int32_t>& codes, int times) {
  std::vector<int32_t> all;
  for (int i = 0; i < times; ++i) all.insert(all.end(), codes.begin(), codes.end());
  return all;
}

TEST(KeyboardPolling, EveryTickAsksEachPolledCodeOnceInTableOrder) {
  const std::vector<int32_t> order(kPollingOrder.begin(), kPollingOrder.end());
  struct Case {
    const char* name;
    std::set<int32_t> reported;
  };
  const Case cases[] = {
      {"no key reported", {}},
      {"every key reported", std::set<int32_t>(kPollingOrder.begin(), kPollingOrder.end())},
      {"an early row fired", {Numpad(0)}},
      {"keys outside the table reported", {0x41, 0x1B, 0x2E, 0x35}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryForm form;
    ScriptedKeyState keys;
    keys.reported = c.reported;
    PollKeyboard(form, keys);
    PollKeyboard(form, keys);
    EXPECT_EQ(keys.asked, Repeated(order, 2));
  }
}

TEST(KeyboardPolling, AnyNonZeroAnswerRunsTheKey) {
  struct Case {
    int32_t answer;
    bool runs;
  };
  // Down bit, pressed bit, both, the sign-extended down bit, anything else.
  const Case cases[] = {{0, false},     {0x8000, true}, {0x0001, true},  {0x8001, true},
                        {-32768, true}, {-32767, true}, {0x40000, true}, {-1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "answer " << c.answer);
    MemoryForm form;
    ScriptedKeyState keys;
    keys.reported = {Numpad(7)};
    keys.answer = c.answer;
    PollKeyboard(form, keys);
    EXPECT_EQ(TextOf(form, Control::编辑框1), c.runs ? "7" : "0");
  }
}

TEST(KeyboardPolling, EachRowRunsItsOwnKey) {
  // From a pending 30 + 12, each code alone shows which procedure it runs.
  struct Case {
    int32_t code;
    std::string display, first_operand, sign;
    int32_t pending_code;
  };
  const std::string plus = "+";
  const std::string times(core::kTimesSign);
  const std::string divide(core::kDivideSign);
  std::vector<Case> cases;
  for (int digit = 0; digit <= 9; ++digit) {
    cases.push_back({Numpad(digit), "12" + std::to_string(digit), "30", plus, 0});
  }
  cases.push_back({kMultiply, "0", "12", times, 2});
  cases.push_back({kAdd, "0", "12", plus, 0});
  cases.push_back({kBack, "1", "30", plus, 0});
  cases.push_back({kSubtract, "0", "12", "-", 1});
  cases.push_back({kDivide, "0", "12", divide, 3});
  cases.push_back({kReturn, "42", "30", plus, 0});
  cases.push_back({kDecimal, "12.", "30", plus, 0});
  cases.push_back({0x35, "12", "30", plus, 0});  // the digit row's 5 is not polled
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "code 0x" << std::hex << c.code);
    MemoryForm form;
    form.SetText(Control::编辑框2, "30");
    form.SetText(Control::编辑框4, "+");
    form.SetSelectedIndex(0);
    form.SetText(Control::编辑框1, "12");
    ScriptedKeyState keys;
    keys.reported = {c.code};
    PollKeyboard(form, keys);
    EXPECT_EQ(TextOf(form, Control::编辑框1), c.display);
    EXPECT_EQ(TextOf(form, Control::编辑框2), c.first_operand);
    EXPECT_EQ(TextOf(form, Control::编辑框4), c.sign);
    EXPECT_EQ(form.SelectedIndex(), c.pending_code);
  }
}

TEST(KeyboardPolling, ReportedKeysRunInTableOrderTickByTick) {
  struct Case {
    const char* name;
    std::optional<core::Base> base = {};
    std::string display;                       // before the first tick
    std::optional<Control> disabled_key = {};  // a key the base must have disabled
    std::vector<std::set<int32_t>> ticks;      // the codes reported in each tick
    std::vector<std::string> displays;         // the display after each tick
    std::string first_operand, sign = {};      // after the last tick
    int32_t pending_code;
    std::size_t pauses;  // blocking 100 ms pauses, one per digit run
  };
  const std::string times(core::kTimesSign);
  const Case cases[] = {
      {.name = "NoKeyChangesNothing",
       .display = "0",
       .ticks = {{}},
       .displays = {"0"},
       .first_operand = "0",
       .pending_code = -1,
       .pauses = 0},
      {.name = "FiveAndThreeTogetherGive35",
       .display = "0",
       .ticks = {{Numpad(5), Numpad(3)}},
       .displays = {"35"},
       .first_operand = "0",
       .pending_code = -1,
       .pauses = 2},
      {.name = "TimesAndTwoTogetherMakeTwoTheFirstOperand",
       .display = "0",
       .ticks = {{kMultiply, Numpad(2)}},
       .displays = {"0"},
       .first_operand = "2",
       .sign = times,
       .pending_code = 2,
       .pauses = 1},
      {.name = "HeldFiveRunsOncePerTick",
       .display = "0",
       .ticks = {{Numpad(5)}, {Numpad(5)}, {Numpad(5)}},
       .displays = {"5", "55", "555"},
       .first_operand = "0",
       .pending_code = -1,
       .pauses = 3},
      {.name = "ReleasedKeyRunsNoMore",
       .display = "0",
       .ticks = {{Numpad(4)}, {}, {}},
       .displays = {"4", "4", "4"},
       .first_operand = "0",
       .pending_code = -1,
       .pauses = 1},
      {.name = "TwelvePlusThirtyEnterGives42",
       .display = "0",
       .ticks = {{Numpad(1)}, {Numpad(2)}, {kAdd}, {Numpad(3)}, {Numpad(0)}, {kReturn}},
       .displays = {"1", "12", "0", "3", "30", "42"},
       .first_operand = "12",
       .sign = "+",
       .pending_code = 0,
       .pauses = 4},
      {.name = "EnterAfterTheDigitOfItsTick",
       .display = "1",
       .ticks = {{kAdd}, {kReturn, Numpad(2)}},
       .displays = {"0", "3"},
       .first_operand = "1",
       .sign = "+",
       .pending_code = 0,
       .pauses = 1},
      {.name = "PointAfterTheDigitOfItsTick",
       .display = "0",
       .ticks = {{kDecimal, Numpad(2)}},
       .displays = {"2."},
       .first_operand = "0",
       .pending_code = -1,
       .pauses = 1},
      {.name = "BackspaceBeforeSubtract",
       .display = "12",
       .ticks = {{kSubtract, kBack}},
       .displays = {"0"},
       .first_operand = "1",
       .sign = "-",
       .pending_code = 1,
       .pauses = 0},
      {.name = "PlusBeforeBackspace",
       .display = "12",
       .ticks = {{kBack, kAdd}},
       .displays = {""},
       .first_operand = "12",
       .sign = "+",
       .pending_code = 0,
       .pauses = 0},
      {.name = "KeypadSevenInBase2",
       .base = core::Base::kBinary,
       .display = "1",
       .disabled_key = Control::数字7,
       .ticks = {{Numpad(7)}},
       .displays = {"17"},
       .first_operand = "0",
       .pending_code = -1,
       .pauses = 1},
      {.name = "KeypadPointInBase16",
       .base = core::Base::kHexadecimal,
       .display = "F",
       .disabled_key = Control::小数点,
       .ticks = {{kDecimal}},
       .displays = {"F."},
       .first_operand = "0",
       .pending_code = -1,
       .pauses = 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryForm form;
    if (c.base) {
      core::SwitchBase(form, *c.base);
      form.SetText(Control::编辑框2, "0");
    }
    if (c.disabled_key) {
      ASSERT_TRUE(form.Disabled(*c.disabled_key)) << "the base should disable this key";
    }
    form.SetText(Control::编辑框1, c.display);
    form.waits.clear();
    ScriptedKeyState keys;
    std::vector<std::string> displays;
    for (const std::set<int32_t>& tick : c.ticks) {
      keys.reported = tick;
      PollKeyboard(form, keys);
      displays.push_back(TextOf(form, Control::编辑框1));
    }
    EXPECT_EQ(displays, c.displays);
    EXPECT_EQ(TextOf(form, Control::编辑框2), c.first_operand);
    EXPECT_EQ(TextOf(form, Control::编辑框4), c.sign);
    EXPECT_EQ(form.SelectedIndex(), c.pending_code);
    std::size_t pauses = 0;
    for (const MemoryForm::Wait& wait : form.waits) {
      if (!wait.with_events && wait.milliseconds == 100) ++pauses;
    }
    EXPECT_EQ(pauses, c.pauses);
  }
}

TEST(KeyboardPolling, TickDuringBackspaceWaitRunsWholePollingInside) {
  // The outer tick reports backspace and subtract; a tick that falls due in
  // backspace's wait reports keypad 3. On "12": the inner tick appends 3,
  // backspace removes it, and subtract (row 14) then takes "12".
  MemoryForm form;
  form.SetText(Control::编辑框1, "12");
  std::vector<int32_t> queries;
  ScriptedKeyState outer;
  outer.reported = {kBack, kSubtract};
  outer.log = &queries;
  ScriptedKeyState inner;
  inner.reported = {Numpad(3)};
  inner.log = &queries;
  std::string display_inside;
  form.during_wait_with_events = [&] {
    PollKeyboard(form, inner);
    display_inside = TextOf(form, Control::编辑框1);
  };
  PollKeyboard(form, outer);

  EXPECT_EQ(display_inside, "123");
  EXPECT_EQ(TextOf(form, Control::编辑框2), "12");
  EXPECT_EQ(TextOf(form, Control::编辑框1), "0");
  EXPECT_EQ(TextOf(form, Control::编辑框4), "-");
  // Rows 1 to 13 of the outer tick, the whole inner tick, then the outer tick
  // goes on with row 14.
  std::vector<int32_t> expected(kPollingOrder.begin(), kPollingOrder.begin() + 13);
  expected.insert(expected.end(), kPollingOrder.begin(), kPollingOrder.end());
  expected.insert(expected.end(), kPollingOrder.begin() + 13, kPollingOrder.end());
  EXPECT_EQ(queries, expected);
}

}  // namespace
}  // namespace quorvix::ui
