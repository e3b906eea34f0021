// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tick of 时钟1 on a scripted keyboard and the in-memory form: which codes
// it asks, in which order the reported keys run (in polling order, each row
// asked when its turn comes), that disabled keys run nothing, and that it
// keeps no memory; and what a press of each code runs.
#include "core/keyboard.h"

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
#include "core/key_catalogue.h"
#include "tests/support/form_snapshot.h"
#include "tests/support/memory_form.h"

namespace quorvix::core {
namespace {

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

constexpr int32_t kLetterA = 0x41;
constexpr int32_t kDelete = 0x2E;
constexpr int32_t kF1 = 0x70;

// Takes 0 to 9: Numpad(7) is 0x67, while 10 would already give 0x6A, the code of kMultiply.
constexpr int32_t Numpad(int digit) { return kNumpad0 + digit; }
// Takes upper-case letters, whose codes follow one another: Letter('C') is 0x41 + 2 = 0x43. A
// lower-case letter would land 0x20 higher, on another code.
constexpr int32_t Letter(char letter) { return kLetterA + (letter - 'A'); }
// Function keys count from 1, hence the - 1: Function(5) is 0x70 + 4 = 0x74.
constexpr int32_t Function(int number) { return kF1 + number - 1; }

// The order in which a tick asks for the keys.
constexpr std::array<int32_t, 28> kPollingOrder = {
    Numpad(0),   Numpad(1),   Numpad(2), Numpad(3),   Numpad(4),   Numpad(5),   Numpad(6),
    Numpad(7),   Numpad(8),   Numpad(9), kMultiply,   kAdd,        kBack,       kSubtract,
    kDivide,     kReturn,     kDecimal,  Letter('A'), Letter('B'), Letter('C'), Letter('D'),
    Letter('E'), Letter('F'), kDelete,   Function(5), Function(6), Function(7), Function(8),
};

// Answers `answer` for the codes in `reported` (keys held down), 0 for all
// others, and records every code it is asked for.
class ScriptedKeyboard : public Keyboard {
 public:
  // Logs the query before answering it. The display is therefore the one left by the rows before
  // this one, since the key asked about cannot run until the answer is returned.
  int32_t GetAsyncKeyState(int32_t virtual_key) override {
    asked.push_back(virtual_key);
    if (form != nullptr) displays_asked.push_back(TextOf(*form, Control::编辑框1));
    return reported.contains(virtual_key) ? answer : 0;
  }

  // A set keeps no order of insertion, so the order in which a test writes its held codes cannot
  // influence the order in which they run; that comes from the polling alone.
  std::set<int32_t> reported;
  // Bit 15, which GetAsyncKeyState sets while a key is down. As an int32_t it is the positive
  // 32768, not the sign-extended -32768 that a 16-bit return value becomes.
  int32_t answer = 0x8000;
  std::vector<int32_t> asked;
  // Not owned: the form has to outlive the polling. Set before the first query, it makes
  // displays_asked run parallel to asked, index by index.
  const Form* form = nullptr;  // when set, the display at each query is kept
  std::vector<std::string> displays_asked;
};

// Appends the whole sequence again for each round: {1, 2} taken 2 times gives {1, 2, 1, 2}, and 0
// times gives an empty vector.
std::vector<int32_t> Repeated(const std::vector<int32_t>& codes, int times) {
  std::vector<int32_t> all;
  for (int i = 0; i < times; ++i) all.insert(all.end(), codes.begin(), codes.end());
  return all;
}

TEST(KeyboardTest, EveryTickAsksEachPolledCodeOnceInTableOrder) {
  const std::vector<int32_t> order(kPollingOrder.begin(), kPollingOrder.end());
  struct Case {
    const char* name;
    std::set<int32_t> reported;
  };
  // The answers vary while the expected queries stay the same, so a poll that stopped at the first
  // held key, or skipped rows after one had run, would fail here.
  const Case cases[] = {
      {"no key reported", {}},
      {"every key reported", std::set<int32_t>(kPollingOrder.begin(), kPollingOrder.end())},
      {"an early row fired", {Numpad(0)}},
      {"keys outside the table reported", {0x47, 0x1B, 0x2E, 0x35}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryForm form;
    ScriptedKeyboard keys;
    keys.reported = c.reported;
    PollKeyboard(form, keys);
    // The second tick runs on the form as the first one left it, with the same keys still held.
    // The log has to be the 28 codes twice over, 56 entries, whatever the first tick changed.
    PollKeyboard(form, keys);
    EXPECT_EQ(keys.asked, Repeated(order, 2));
  }
}

TEST(KeyboardTest, TheCatalogueNamesTheKeyEachMainKeyboardCharacterRuns) {
  struct Case {
    char typed;
    std::optional<Control> key;  // nullopt: no key
  };
  // Letters are found in either case, and both the point and the comma lead to 小数点. G lies just
  // past the last hexadecimal digit and finds nothing, like the control characters and the space.
  const Case cases[] = {
      {'0', Control::数字0},  {'7', Control::数字7}, {'9', Control::数字9},  {'+', Control::加号},
      {'-', Control::减号},   {'*', Control::乘号},  {'/', Control::除号},   {'=', Control::等号},
      {'.', Control::小数点}, {'a', Control::字母A}, {'A', Control::字母A},  {'c', Control::字母C},
      {'F', Control::字母F},  {'f', Control::字母F}, {',', Control::小数点}, {'g', std::nullopt},
      {'G', std::nullopt},    {' ', std::nullopt},   {'\r', std::nullopt},   {'\x7f', std::nullopt},
      {'\0', std::nullopt},
  };
  for (const Case& c : cases) {
    // The cast to int makes the stream print the character's code; a char would be written as
    // itself, which is unreadable for '\r' or '\0'.
    SCOPED_TRACE(::testing::Message() << "character 0x" << std::hex << int{c.typed});
    const KeyRow* key = FindTypedKey(c.typed);
    // A missing row becomes nullopt, so one expectation covers both outcomes and control is not
    // read through a null pointer.
    EXPECT_EQ(key != nullptr ? std::optional<Control>(key->control) : std::nullopt, c.key);
  }
}

TEST(KeyboardTest, AnyNonZeroAnswerRunsTheKey) {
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
    ScriptedKeyboard keys;
    keys.reported = {Numpad(7)};
    keys.answer = c.answer;
    PollKeyboard(form, keys);
    // The fresh form shows "0". Keypad 7 replaces that zero instead of appending to it, so a key
    // that ran shows as "7" and one that did not leaves "0".
    EXPECT_EQ(TextOf(form, Control::编辑框1), c.runs ? "7" : "0");
  }
}

TEST(KeyboardTest, EachRowRunsItsOwnKey) {
  // From a pending 30 + 12, each code alone shows which procedure it runs.
  struct Case {
    int32_t code;
    // What the form holds after the tick: 编辑框1 the display, 编辑框2 the first operand, 编辑框4 the sign,
    // and the selected index the pending operation.
    std::string display, first_operand, sign;
    int32_t pending_code;
  };
  const std::string plus = "+";
  const std::string times(kTimesSign);
  const std::string divide(kDivideSign);
  std::vector<Case> cases;
  for (int digit = 0; digit <= 9; ++digit) {
    // A digit is appended to the second operand and leaves the pending operation alone: keypad 7
    // turns "12" into "127" while 30 and the plus stay.
    cases.push_back({Numpad(digit), "12" + std::to_string(digit), "30", plus, 0});
  }
  // An operator moves the display into the first operand and puts "0" in its place. The pending 30
  // + 12 is not worked out first: the operand becomes 12, not 42. The code that goes with the sign
  // is 0 for plus, 1 for minus, 2 for times and 3 for divide.
  cases.push_back({kMultiply, "0", "12", times, 2});
  cases.push_back({kAdd, "0", "12", plus, 0});
  cases.push_back({kBack, "1", "30", plus, 0});
  cases.push_back({kSubtract, "0", "12", "-", 1});
  cases.push_back({kDivide, "0", "12", divide, 3});
  // Enter shows 30 + 12 = 42 but keeps the first operand, the sign and the pending code, so the
  // display alone tells that it ran.
  cases.push_back({kReturn, "42", "30", plus, 0});
  cases.push_back({kDecimal, "12.", "30", plus, 0});
  // Delete resets the display and sets the pending code to -1, yet the plus stays in the sign box.
  cases.push_back({kDelete, "0", "", plus, -1});
  cases.push_back({Function(6), "12", "30", plus, 0});  // 十进制 is disabled in base 10
  cases.push_back({0x35, "12", "30", plus, 0});         // the digit row's 5 is not polled
  for (const char letter : std::string("ABCDEF")) {
    cases.push_back({Letter(letter), "12", "30", plus, 0});  // disabled in base 10
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "code 0x" << std::hex << c.code);
    // A new form for each code, since a key run by an earlier case would change the operands that
    // the expected values start from.
    MemoryForm form;
    form.SetText(Control::编辑框2, "30");
    form.SetText(Control::编辑框4, "+");
    form.SetSelectedIndex(0);
    form.SetText(Control::编辑框1, "12");
    ScriptedKeyboard keys;
    keys.reported = {c.code};
    PollKeyboard(form, keys);
    EXPECT_EQ(TextOf(form, Control::编辑框1), c.display);
    EXPECT_EQ(TextOf(form, Control::编辑框2), c.first_operand);
    EXPECT_EQ(TextOf(form, Control::编辑框4), c.sign);
    EXPECT_EQ(form.SelectedIndex(), c.pending_code);
  }
}

TEST(KeyboardTest, HeldKeysRunInTableOrder) {
  struct Case {
    const char* name;
    std::optional<Base> base = {};
    std::string display;                       // before the first tick
    std::optional<Control> disabled_key = {};  // a key the base must have disabled
    std::vector<std::set<int32_t>> ticks;      // the codes held in each tick
    // Compared as a whole with what the ticks produced, so it needs exactly one entry per element
    // of ticks.
    std::vector<std::string> displays;         // the display after each tick
    std::string first_operand, sign = {};      // after the last tick
    // -1 stands for no pending operation; the other values are the operator codes, such as 0 for
    // plus and 2 for times.
    int32_t pending_code;
    std::size_t pauses;  // blocking 100 ms pauses, one per digit run
  };
  const std::string times(kTimesSign);
  // Several cases list their held codes against the polling order to show that it decides. With
  // times and 2 held, keypad 2 is asked first: the display becomes "2", then times moves it to the
  // first operand and leaves "0". With minus and Backspace held on "12", Backspace comes first, so
  // 1 is moved and not 12. In base 2 with the whole keypad held, "1" grows to "10" and then "101";
  // the other digits and the point are disabled and add neither text nor pauses.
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
       .base = Base::kBinary,
       .display = "1",
       .disabled_key = Control::数字7,
       .ticks = {{Numpad(7)}},
       .displays = {"1"},
       .first_operand = "0",
       .pending_code = -1,
       .pauses = 0},
      {.name = "OnlyZeroAndOneOfTheKeypadInBase2",
       .base = Base::kBinary,
       .display = "1",
       .disabled_key = Control::数字2,
       .ticks = {{Numpad(0), Numpad(1), Numpad(2), Numpad(3), Numpad(4), Numpad(5), Numpad(6),
                  Numpad(7), Numpad(8), Numpad(9), kDecimal}},
       .displays = {"101"},
       .first_operand = "0",
       .pending_code = -1,
       .pauses = 2},
      {.name = "KeypadPointInBase16DoesNothing",
       .base = Base::kHexadecimal,
       .display = "F",
       .disabled_key = Control::小数点,
       .ticks = {{kDecimal}},
       .displays = {"F"},
       .first_operand = "0",
       .pending_code = -1,
       .pauses = 0},
      {.name = "LettersHeldInBase16RunInTableOrder",
       .base = Base::kHexadecimal,
       .display = "F",
       .ticks = {{Letter('C'), Letter('A')}},
       .displays = {"FAC"},
       .first_operand = "0",
       .pending_code = -1,
       .pauses = 2},
      {.name = "LettersInBase10DoNothing",
       .display = "1",
       .disabled_key = Control::字母A,
       .ticks = {{Letter('A'), Letter('F')}},
       .displays = {"1"},
       .first_operand = "0",
       .pending_code = -1,
       .pauses = 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryForm form;
    // The switch comes before the display is set, because switching the base converts the number
    // shown; the case's own text is then already in the target base. The first operand is put back
    // to "0", the value that the cases without a switch start from.
    if (c.base) {
      SwitchBase(form, *c.base);
      form.SetText(Control::编辑框2, "0");
    }
    if (c.disabled_key) {
      // Checks the premise of the case: if the key were enabled, an unchanged display would not
      // show that polling respects disabled keys. ASSERT leaves the test at once, so the cases
      // after it do not run either.
      ASSERT_TRUE(form.Disabled(*c.disabled_key)) << "the base should disable this key";
    }
    form.SetText(Control::编辑框1, c.display);
    // Drops waits recorded during the setup, so that the count below covers the ticks alone.
    form.waits.clear();
    ScriptedKeyboard keys;
    std::vector<std::string> displays;
    for (std::size_t tick = 0; tick < c.ticks.size(); ++tick) {
      // The held codes are replaced while form and keyboard live on, so a key missing from the new
      // set counts as released and the display carries over: 5, then 55, then 555.
      keys.reported = c.ticks[tick];
      PollKeyboard(form, keys);
      displays.push_back(TextOf(form, Control::编辑框1));
    }
    EXPECT_EQ(displays, c.displays);
    EXPECT_EQ(TextOf(form, Control::编辑框2), c.first_operand);
    EXPECT_EQ(TextOf(form, Control::编辑框4), c.sign);
    EXPECT_EQ(form.SelectedIndex(), c.pending_code);
    std::size_t pauses = 0;
    for (const MemoryForm::Wait& wait : form.waits) {
      // Counts just the 100 ms waits that process no events, the kind a digit makes; waits of
      // another length or with events are left out.
      if (!wait.with_events && wait.milliseconds == 100) ++pauses;
    }
    EXPECT_EQ(pauses, c.pauses);
  }
}

TEST(KeyboardTest, EachRowIsAskedWhenItsTurnComes) {
  // Keypad 3 and 5 held on "1": row 6 (keypad 5) is asked after row 4 (keypad
  // 3) has run, and the last row after both.
  MemoryForm form;
  form.SetText(Control::编辑框1, "1");
  ScriptedKeyboard keys;
  keys.reported = {Numpad(3), Numpad(5)};
  // Set before the poll so that the display is recorded from the first row on.
  keys.form = &form;
  PollKeyboard(form, keys);
  EXPECT_EQ(TextOf(form, Control::编辑框1), "135");
  // An assertion, because the indexing and back() below need the full list of 28 entries.
  ASSERT_EQ(keys.displays_asked.size(), kPollingOrder.size());
  // Indexes from 0 into displays_asked, while the rows named above count from 1: row 4 is index 3.
  // Both equal the digit because the table starts with the keypad digits in order.
  const std::size_t row_of_3 = 3, row_of_5 = 5;
  EXPECT_EQ(keys.displays_asked[row_of_3], "1");
  // Entry i is the display before row i runs, so what row 3 did first shows in entry 4. Had the
  // tick gathered all answers before running keys, this entry would still be "1".
  EXPECT_EQ(keys.displays_asked[row_of_3 + 1], "13") << "asked before keypad 3 had run";
  EXPECT_EQ(keys.displays_asked[row_of_5 + 1], "135") << "asked before keypad 5 had run";
  EXPECT_EQ(keys.displays_asked.back(), "135");
}

TEST(KeyboardTest, APressRunsTheClickOfItsKey) {
  // Rows written out by hand, the keys beyond the keypad among them.
  struct Case {
    int32_t code;
    std::optional<Control> key;  // nullopt: the code runs nothing
  };
  // These pairs do not come from the catalogue, so a wrong row there is caught here; the loop over
  // kPolledKeys below takes its expectations from the table itself and could not notice it.
  const Case cases[] = {
      {Numpad(0), Control::数字0},
      {Numpad(9), Control::数字9},
      {kBack, Control::退格},
      {kReturn, Control::等号},
      {kDecimal, Control::小数点},
      {Letter('F'), Control::字母F},
      {kDelete, Control::清空},
      {Function(5), Control::十六进制},
      {Function(6), Control::十进制},
      {Function(7), Control::八进制},
      {Function(8), Control::二进制},
      {Function(1), std::nullopt},
      {Function(9), std::nullopt},
      {0x35, std::nullopt},
      {0, std::nullopt},
      {-1, std::nullopt},
  };
  // From a pending 30 + 12 with every key enabled, a press leaves the form as
  // a click on its key does; a code of no key leaves it as it was.
  const auto pending = [] {
    testing::MemoryForm form;
    form.SetText(Control::编辑框2, "30");
    form.SetText(Control::编辑框4, "+");
    form.SetSelectedIndex(0);
    form.SetText(Control::编辑框1, "12");
    // Enabling all keys gives the comparison its force: a key disabled in base 10, such as a
    // letter or 十进制, would change nothing by press or by click, and the two forms would agree
    // whichever key the code had run.
    for (const KeyRow& key : kKeyCatalogue) form.SetDisabled(key.control, false);
    return form;
  };
  // Runs the code on one form and the click on its twin, then compares the whole snapshots.
  // Without a key the twin stays untouched, so the same comparison then demands that the press
  // changed nothing.
  const auto expect_press_is_click = [&](int32_t code, std::optional<Control> key) {
    testing::MemoryForm pressed = pending();
    testing::MemoryForm clicked = pending();
    PressKey(pressed, code);
    if (key) Click(clicked, KeyOf(*key));
    EXPECT_EQ(
        testing::UnexpectedChanges(testing::TakeSnapshot(clicked), testing::TakeSnapshot(pressed)),
        "");
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "code 0x" << std::hex << c.code);
    // The lookup is checked apart from the press, so a failure tells whether the code found the
    // wrong row or the right row ran the wrong action.
    const KeyRow* key = FindPolledKey(c.code);
    EXPECT_EQ(key != nullptr ? std::optional<Control>(key->control) : std::nullopt, c.key);
    expect_press_is_click(c.code, c.key);
  }
  for (const KeyRow* key : kPolledKeys) {
    SCOPED_TRACE(ControlNameBytes(key->control));
    // Compares addresses, not contents: the lookup has to return this very row. Two rows with the
    // same virtual_key would fail here, as a code can lead to just one of them.
    EXPECT_EQ(FindPolledKey(key->virtual_key), key);
    expect_press_is_click(key->virtual_key, key->control);
  }
}

TEST(KeyboardTest, DeleteClearsAndTheFunctionKeysSwitchTheBaseOnEitherPage) {
  struct Case {
    const char* name;
    std::vector<int32_t> presses;
    std::string display, base_text;
    int32_t pending_code;
  };
  // A switch rewrites the display and keeps the pending plus, code 0, whereas Delete drops it. The
  // value stays 255 throughout: 15 * 16 + 15 is FF, and 3 * 64 + 7 * 8 + 7 is 377.
  const Case cases[] = {
      {"Delete clears the pending 30 +", {kDelete}, "0", "10", -1},
      {"F5 switches 255 to base 16", {Function(5)}, "FF", "16", 0},
      {"F7 to base 8", {Function(7)}, "377", "8", 0},
      {"F8 to base 2", {Function(8)}, "11111111", "2", 0},
      {"F5, F7, F8, F6 through every base and back",
       {Function(5), Function(7), Function(8), Function(6)},
       "255",
       "10",
       0},
      {"F6 in base 10 does nothing: its key is disabled", {Function(6)}, "255", "10", 0},
      {"F5 twice: the second does nothing", {Function(5), Function(5)}, "FF", "16", 0},
  };
  // Each case runs on both pages, since these keys have to work, and leave the page alone,
  // whichever one is showing.
  for (const int32_t page : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << ", page " << page);
      MemoryForm form;
      form.SetCurrentPage(page);
      form.SetText(Control::编辑框2, "30");
      form.SetText(Control::编辑框4, "+");
      form.SetSelectedIndex(0);
      form.SetText(Control::编辑框1, "255");
      // The presses share one form, so each starts in the base the last one left: F5, F7, F8, F6
      // take the display through FF, 377 and 11111111 back to 255.
      for (const int32_t code : c.presses) PressKey(form, code);
      EXPECT_EQ(TextOf(form, Control::编辑框1), c.display);
      // 编辑框3 holds the current base as decimal text, which tells a switch that took place from a
      // display that merely looks right.
      EXPECT_EQ(TextOf(form, Control::编辑框3), c.base_text);
      EXPECT_EQ(form.SelectedIndex(), c.pending_code);
      EXPECT_EQ(form.CurrentPage(), page) << "the page changed";
    }
  }
}

}  // namespace
}  // namespace quorvix::core
