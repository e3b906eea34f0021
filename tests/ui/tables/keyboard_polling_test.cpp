// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tick of 时钟1 on a scripted key state and the in-memory form: which codes
// it asks, in which order the reported keys run (held keys first in polling
// order, then presses in the order made), that disabled keys run nothing, and
// that it keeps no memory.
#include "ui/tables/keyboard_polling.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/base_switch.h"
#include "core/control.h"
#include "core/gbk.h"
#include "core/key_catalogue.h"
#include "tests/support/form_snapshot.h"
#include "tests/support/memory_form.h"

namespace quorvix::ui {
namespace {

using core::Control;
using testing::MemoryForm;
using testing::TextOf;

// Drives PollKeyboard with a scripted key state against an in-memory form, then compares the
// form's fields and the log of queried codes with what each row expects. A test fills the script,
// calls PollKeyboard once per tick and reads the display (编辑框1), first operand (编辑框2), sign (编辑框4)
// and selected index, which is the pending operation: -1 none, 0 plus, 1 minus, 2 times, 3 divide.
// The form carries state from tick to tick, so the order of setup and calls matters. One test
// checks the catalogue of typed characters instead and needs neither form nor script.
constexpr int32_t kNumpad0 = 0x60;
constexpr int32_t kMultiply = 0x6A;
constexpr int32_t kAdd = 0x6B;
constexpr int32_t kBack = 0x08;
constexpr int32_t kSubtract = 0x6D;
constexpr int32_t kDivide = 0x6F;
constexpr int32_t kReturn = 0x0D;
constexpr int32_t kDecimal = 0x6E;

constexpr int32_t kLetterA = 0x41;

// Relies on the keypad digits having consecutive codes: Numpad(7) is 0x67. The digit must be 0 to
// 9, as 10 would already give kMultiply.
constexpr int32_t Numpad(int digit) { return kNumpad0 + digit; }
// Takes capitals only: Letter('C') is 0x43, but Letter('a') would be 0x61, the code of keypad 1.
constexpr int32_t Letter(char letter) { return kLetterA + (letter - 'A'); }

// The order in which a tick asks for the keys.
constexpr std::array<int32_t, 23> kPollingOrder = {
    Numpad(0),   Numpad(1),   Numpad(2),   Numpad(3),   Numpad(4), Numpad(5),
    Numpad(6),   Numpad(7),   Numpad(8),   Numpad(9),   kMultiply, kAdd,
    kBack,       kSubtract,   kDivide,     kReturn,     kDecimal,  Letter('A'),
    Letter('B'), Letter('C'), Letter('D'), Letter('E'), Letter('F'),
};

// Answers `answer` for the codes in `reported` (keys held from earlier ticks)
// and for those in `presses` (with the press numbers given), 0 for all others,
// and records every code it is asked for.
class ScriptedKeyState : public KeyState {
 public:
  // Logs the code before answering, so codes that get 0 appear in the log too. A code listed only
  // in presses must also answer non-zero, because such a key counts as reported even though it was
  // not held before.
  int32_t GetAsyncKeyState(int32_t virtual_key) override {
    log->push_back(virtual_key);
    return reported.contains(virtual_key) || presses.contains(virtual_key) ? answer : 0;
  }
  // Supplies what the answer alone cannot: whether the key was already held, and the number of
  // each new press. It does not log, so the query checks count calls to GetAsyncKeyState alone.
  KeyRuns LastRuns(int32_t virtual_key) const override {
    const auto pressed = presses.find(virtual_key);
    return {.held = reported.contains(virtual_key),
            .presses = pressed == presses.end() ? std::vector<uint64_t>{} : pressed->second};
  }

  std::set<int32_t> reported;
  // The press numbers order presses across all keys, and a key pressed twice in one tick has two.
  // Numpad(5) with {7, 9} and Numpad(3) with {8} means 5, 3, 5.
  std::map<int32_t, std::vector<uint64_t>> presses;
  // One value for every reported code; only the test of non-zero answers changes it.
  int32_t answer = 0x8000;
  std::vector<int32_t> asked;
  // Starts out pointing at this object's own list. A shared list must outlive every state that
  // writes to it.
  std::vector<int32_t>* log = &asked;  // where the queries go; several states may share one
};

// Builds the log expected from several complete ticks; two ticks over the 23 polled codes make 46
// entries.
std::vector<int32_t> Repeated(const std::vector<int32_t>& codes, int times) {
  std::vector<int32_t> all;
  for (int i = 0; i < times; ++i) all.insert(all.end(), codes.begin(), codes.end());
  return all;
}

// Comparing the whole log catches a skipped, repeated or reordered query and any code outside the
// table. It also shows that a key that fires early in the table does not cut the polling short.
TEST(KeyboardPollingTest, EveryTickAsksEachPolledCodeOnceInTableOrder) {
  const std::vector<int32_t> order(kPollingOrder.begin(), kPollingOrder.end());
  struct Case {
    const char* name;
    std::set<int32_t> reported;
  };
  const Case cases[] = {
      {"no key reported", {}},
      {"every key reported", std::set<int32_t>(kPollingOrder.begin(), kPollingOrder.end())},
      {"an early row fired", {Numpad(0)}},
      {"keys outside the table reported", {0x47, 0x1B, 0x2E, 0x35}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryForm form;
    ScriptedKeyState keys;
    keys.reported = c.reported;
    PollKeyboard(form, keys);
    // The second tick on the same state must ask everything again, whatever the first one ran.
    PollKeyboard(form, keys);
    EXPECT_EQ(keys.asked, Repeated(order, 2));
  }
}

// Letters match in either case, but only A to F have a key. The carriage return finds none here,
// although the polled kReturn code does run a calculation.
TEST(KeyboardPollingTest, TheCatalogueNamesTheKeyEachMainKeyboardCharacterRuns) {
  struct Case {
    char typed;
    std::optional<Control> key;  // nullopt: no key
  };
  const Case cases[] = {
      {'0', Control::数字0}, {'7', Control::数字7}, {'9', Control::数字9},
      {'+', Control::加号},  {'-', Control::减号},  {'*', Control::乘号},
      {'/', Control::除号},  {'=', Control::等号},  {'.', Control::小数点},
      {'a', Control::字母A}, {'A', Control::字母A}, {'c', Control::字母C},
      {'F', Control::字母F}, {'f', Control::字母F}, {',', std::nullopt},
      {'g', std::nullopt},   {'G', std::nullopt},   {' ', std::nullopt},
      {'\r', std::nullopt}, {'\x7f', std::nullopt}, {'\0', std::nullopt},
  };
  for (const Case& c : cases) {
    // Printed as a number because several of the characters, such as NUL and the carriage return,
    // are not visible.
    SCOPED_TRACE(::testing::Message() << "character 0x" << std::hex << int{c.typed});
    const core::KeyRow* key = core::FindTypedKey(c.typed);
    // A null result becomes nullopt, so a missing key and a wrong key are checked by the same
    // comparison.
    EXPECT_EQ(key != nullptr ? std::optional<Control>(key->control) : std::nullopt, c.key);
  }
}

// The key counts as held in every row, yet an answer of 0 must leave the display at 0. The answer
// therefore decides whether the key runs, and no particular bit of it is required.
TEST(KeyboardPollingTest, AnyNonZeroAnswerRunsTheKey) {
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

TEST(KeyboardPollingTest, EachRowRunsItsOwnKey) {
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
    // A digit is appended to the display and leaves the pending operation alone: Numpad(5) turns
    // 12 into 125.
    cases.push_back({Numpad(digit), "12" + std::to_string(digit), "30", plus, 0});
  }
  // An operator does not work out the pending 30 + 12. It moves the display into the first
  // operand, resets the display to 0 and replaces the sign and the code.
  cases.push_back({kMultiply, "0", "12", times, 2});
  // Sign and code stay as they were, so the first operand changing from 30 to 12 is what proves
  // that plus ran.
  cases.push_back({kAdd, "0", "12", plus, 0});
  cases.push_back({kBack, "1", "30", plus, 0});
  cases.push_back({kSubtract, "0", "12", "-", 1});
  cases.push_back({kDivide, "0", "12", divide, 3});
  // Enter computes 30 + 12 and keeps the operand, sign and code, so a later Enter can use them
  // again.
  cases.push_back({kReturn, "42", "30", plus, 0});
  cases.push_back({kDecimal, "12.", "30", plus, 0});
  cases.push_back({0x35, "12", "30", plus, 0});  // the digit row's 5 is not polled
  for (const char letter : std::string("ABCDEF")) {
    cases.push_back({Letter(letter), "12", "30", plus, 0});  // disabled in base 10
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "code 0x" << std::hex << c.code);
    MemoryForm form;
    // Sets up the pending addition by hand instead of through key presses, so a fault in one key
    // cannot spoil the rows of the others.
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

// The same two keys give different results depending on how they arrive. Held together, 5 and 3
// run in polling order and give 35; pressed 5 then 3, they give 53. Held times and 2 run the digit
// first, so 2 becomes the first operand; pressed times then 2 on a display of 7, they store 7 and
// leave 2 on the display.
TEST(KeyboardPollingTest, HeldKeysRunInTableOrderThenPressesInPressOrder) {
  struct Case {
    const char* name;
    // Left empty, the form keeps the base it was created with, in which the letter keys are
    // disabled.
    std::optional<core::Base> base = {};
    std::string display;                       // before the first tick
    std::optional<Control> disabled_key = {};  // a key the base must have disabled
    // A set has no order of its own, so the order in which a row lists its codes means nothing.
    // {kBack, kAdd} still runs plus first: 12 moves to the first operand, then backspace empties
    // the display.
    std::vector<std::set<int32_t>> ticks;      // the codes held in each tick
    // Needs one entry per tick, since the whole list is compared.
    std::vector<std::string> displays;         // the display after each tick
    std::string first_operand, sign = {};      // after the last tick
    int32_t pending_code;
    std::size_t pauses;  // blocking 100 ms pauses, one per digit run
    // The codes pressed since the tick before, with their press numbers, for
    // the first ticks.
    std::vector<std::map<int32_t, std::vector<uint64_t>>> pressed = {};
  };
  const std::string times(core::kTimesSign);
  // In the rows with presses, the press numbers alone set the order. TwelvePlusThreeEnter lists
  // its codes backwards, yet numbers 1 to 5 run them as 1, 2, plus, 3, Enter, which gives 15 with
  // three digit pauses. In base 16, C has number 1 and A number 2, so F becomes FCA.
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
      {.name = "KeypadSevenInBase2DoesNothing",
       .base = core::Base::kBinary,
       .display = "1",
       .disabled_key = Control::数字7,
       .ticks = {{Numpad(7)}},
       .displays = {"1"},
       .first_operand = "0",
       .pending_code = -1,
       .pauses = 0},
      {.name = "OnlyZeroAndOneOfTheKeypadInBase2",
       .base = core::Base::kBinary,
       .display = "1",
       .disabled_key = Control::数字2,
       .ticks = {{Numpad(0), Numpad(1), Numpad(2), Numpad(3), Numpad(4), Numpad(5), Numpad(6),
                  Numpad(7), Numpad(8), Numpad(9), kDecimal}},
       .displays = {"101"},
       .first_operand = "0",
       .pending_code = -1,
       .pauses = 2},
      {.name = "KeypadPointInBase16DoesNothing",
       .base = core::Base::kHexadecimal,
       .display = "F",
       .disabled_key = Control::小数点,
       .ticks = {{kDecimal}},
       .displays = {"F"},
       .first_operand = "0",
       .pending_code = -1,
       .pauses = 0},
      {.name = "LettersInBase16",
       .base = core::Base::kHexadecimal,
       .display = "F",
       .ticks = {{}},
       .displays = {"FCA"},
       .first_operand = "0",
       .pending_code = -1,
       .pauses = 2,
       .pressed = {{{Letter('A'), {2}}, {Letter('C'), {1}}}}},
      {.name = "LettersInBase10DoNothing",
       .display = "1",
       .disabled_key = Control::字母A,
       .ticks = {{Letter('A'), Letter('F')}},
       .displays = {"1"},
       .first_operand = "0",
       .pending_code = -1,
       .pauses = 0},
      {.name = "FiveThenThreePressedInOneTickGive53",
       .display = "0",
       .ticks = {{}},
       .displays = {"53"},
       .first_operand = "0",
       .pending_code = -1,
       .pauses = 2,
       .pressed = {{{Numpad(5), {1}}, {Numpad(3), {2}}}}},
      {.name = "FiveThreeFivePressedInOneTickGive535",
       .display = "0",
       .ticks = {{}},
       .displays = {"535"},
       .first_operand = "0",
       .pending_code = -1,
       .pauses = 3,
       .pressed = {{{Numpad(5), {7, 9}}, {Numpad(3), {8}}}}},
      {.name = "TimesThenTwoPressedRunTheOperatorFirst",
       .display = "7",
       .ticks = {{}},
       .displays = {"2"},
       .first_operand = "7",
       .sign = times,
       .pending_code = 2,
       .pauses = 1,
       .pressed = {{{kMultiply, {1}}, {Numpad(2), {2}}}}},
      {.name = "HeldNineRunsBeforeAOnePressedThisTick",
       .display = "0",
       .ticks = {{Numpad(9)}, {Numpad(9)}},
       .displays = {"91", "919"},
       .first_operand = "0",
       .pending_code = -1,
       .pauses = 3,
       .pressed = {{{Numpad(1), {4}}}}},
      {.name = "TwelvePlusThreeEnterPressedInOneTickGive15",
       .display = "0",
       .ticks = {{}},
       .displays = {"15"},
       .first_operand = "12",
       .sign = "+",
       .pending_code = 0,
       .pauses = 3,
       .pressed = {{{kReturn, {5}}, {Numpad(3), {4}}, {kAdd, {3}}, {Numpad(2), {2}}, {Numpad(1), {1}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryForm form;
    if (c.base) {
      core::SwitchBase(form, *c.base);
      // Written after the switch so that rows with a base also start from a first operand of 0.
      form.SetText(Control::编辑框2, "0");
    }
    if (c.disabled_key) {
      // If the key were enabled, the row would not test what its name says, so the assertion ends
      // the test there.
      ASSERT_TRUE(form.Disabled(*c.disabled_key)) << "the base should disable this key";
    }
    // Set after the base switch, so the row's own text is what the first tick sees.
    form.SetText(Control::编辑框1, c.display);
    // Drops anything recorded during setup, so the pauses counted below come from the ticks alone.
    form.waits.clear();
    // One state serves all ticks of a row, with its script replaced before each.
    ScriptedKeyState keys;
    std::vector<std::string> displays;
    for (std::size_t tick = 0; tick < c.ticks.size(); ++tick) {
      keys.reported = c.ticks[tick];
      // Ticks beyond the end of the list get no presses. In HeldNineRunsBeforeAOnePressedThisTick
      // the first tick has held 9 and a press of 1, giving 91; the second has only the held 9,
      // giving 919.
      keys.presses = tick < c.pressed.size() ? c.pressed[tick] : decltype(keys.presses){};
      PollKeyboard(form, keys);
      displays.push_back(TextOf(form, Control::编辑框1));
    }
    EXPECT_EQ(displays, c.displays);
    EXPECT_EQ(TextOf(form, Control::编辑框2), c.first_operand);
    EXPECT_EQ(TextOf(form, Control::编辑框4), c.sign);
    EXPECT_EQ(form.SelectedIndex(), c.pending_code);
    std::size_t pauses = 0;
    for (const MemoryForm::Wait& wait : form.waits) {
      // Waits that let events through, such as the one in backspace, are not digit pauses and are
      // left out.
      if (!wait.with_events && wait.milliseconds == 100) ++pauses;
    }
    EXPECT_EQ(pauses, c.pauses);
  }
}

TEST(KeyboardPollingTest, TickDuringBackspaceWaitRunsWholePollingInside) {
  // The outer tick reports backspace and subtract; a tick that falls due in
  // backspace's wait reports keypad 3. On "12": the inner tick appends 3,
  // backspace removes it, and subtract (after it in polling order) then takes
  // "12".
  MemoryForm form;
  form.SetText(Control::编辑框1, "12");
  std::vector<int32_t> queries;
  ScriptedKeyState outer;
  outer.reported = {kBack, kSubtract};
  // Both states write to one list, so the log shows how the queries of the two ticks interleave
  // and not just how many there were.
  outer.log = &queries;
  ScriptedKeyState inner;
  // The inner tick reports no backspace, so it does not start another wait with events and the
  // nesting ends at one level.
  inner.reported = {Numpad(3)};
  inner.log = &queries;
  std::string display_inside;
  // Runs inside the outer PollKeyboard call and works on the same form. It captures locals by
  // reference, which is sound because they all outlive that call.
  form.during_wait_with_events = [&] {
    PollKeyboard(form, inner);
    display_inside = TextOf(form, Control::编辑框1);
  };
  PollKeyboard(form, outer);

  // Captured inside the wait, because the final display no longer shows the 3. It would still be
  // empty if the wait had never let the inner tick run.
  EXPECT_EQ(display_inside, "123");
  // Backspace deletes after its wait, so it takes the 3 that the inner tick added, and subtract
  // then stores 12. Deleting before the wait would have left 13 as the operand.
  EXPECT_EQ(TextOf(form, Control::编辑框2), "12");
  EXPECT_EQ(TextOf(form, Control::编辑框1), "0");
  EXPECT_EQ(TextOf(form, Control::编辑框4), "-");
  // Every row of the outer tick is asked before its keys run; the inner tick,
  // in backspace's wait, asks every row once more.
  EXPECT_EQ(queries, Repeated(std::vector<int32_t>(kPollingOrder.begin(), kPollingOrder.end()), 2));
}

}  // namespace
}  // namespace quorvix::ui
