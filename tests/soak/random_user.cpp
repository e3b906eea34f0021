// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/soak/random_user.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "core/base_switch.h"
#include "core/gbk.h"
#include "core/key_catalogue.h"
#include "core/keyboard.h"
#include "core/keypad_entry.h"
#include "core/pending_operation.h"
#include "tests/soak/soak_invariants.h"
#include "tests/support/memory_form.h"
#include "tests/support/texts.h"
#include "text/text.h"
#include "ui/tables/layout_table.h"

namespace quorvix::testing {
namespace {

using core::Base;
using core::Control;

// Drives a form with random events and checks what each one changed. Step picks an event and
// passes it to Deliver, which runs it between two snapshots and hands both to Expected; the later
// one also goes through BrokenInvariants. DuringWait, called through the form's arrivals hook,
// does not run events itself: it counts them and records the state, and Step delivers them
// afterwards. Failures travel back as text, and an empty text means that nothing was found wrong.
constexpr int32_t kBackspaceCode = core::KeyOf(Control::退格).virtual_key;
// Keys a tick may find held that run no calculator key.
constexpr std::array<int32_t, 12> kUnpolledCodes = {
    0x1B /* Escape */, 0x2E /* Delete */, 0x09 /* Tab */,
    0x20 /* space */,  0x30 /* 0 */,      0x35 /* 5 */,
    0x47 /* G */,      0x5A /* Z */,      0x6C /* keypad separator */,
    0xBB /* = + */,    0xBD /* - _ */,    0xBE /* . > */};
// Non-zero answers of the key-state query: only zero or not matters.
constexpr std::array<int32_t, 5> kHeldAnswers = {1, -32768, -32767, 0x8000, 0x7FFF};

// What a tool outside the keyboard (an assistive one, say) may write into
// 编辑框3, an editable box that takes no focus: the base texts, near misses
// and stray text.
constexpr std::array<std::string_view, 16> kTypedTexts = {
    "2",
    "8",
    "10",
    "16",
    "",
    "0",
    "1",
    "02",
    "010",
    "16 ",
    " 8",
    "10.",
    "abc",
    "\xA3\xB1\xA3\xB6" /* １６ */,
    "\xA1\xA1"
    "10" /* ideographic space, 10 */,
    "-2",
};
constexpr std::string_view kTypedCharacters = "0123456789ABCDEFabcdef.+- x";

// Ties a base key to its base and to the text that 编辑框3 holds for it. The order of the rows is
// also the index order of coverage_.events_in_base.
struct BaseKeyRow {
  Control key;
  Base base;
  std::string_view text;
};
constexpr std::array<BaseKeyRow, 4> kBaseKeys = {{
    {Control::二进制, Base::kBinary, "2"},
    {Control::八进制, Base::kOctal, "8"},
    {Control::十进制, Base::kDecimal, "10"},
    {Control::十六进制, Base::kHexadecimal, "16"},
}};

// The indicator's sign for each operation code.
constexpr std::array<std::string_view, 4> kSigns = {"+", "-", core::kTimesSign, core::kDivideSign};

// Gives a pointer into the table itself, or nullptr when no row has the key, so the table must
// outlive the result.
template <class Row, std::size_t N>
const Row* RowOf(const std::array<Row, N>& rows, Control key) {
  const auto row =
      std::find_if(rows.begin(), rows.end(), [key](const Row& r) { return r.key == key; });
  return row == rows.end() ? nullptr : &*row;
}

bool Contains(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

// The old base a click on the enabled base key converts from: 编辑框3 names
// one of the other three bases, and the display holds no point.
const BaseKeyRow* OldBase(const BaseKeyRow& row, const FormSnapshot& before) {
  if (Contains(before.display, '.')) return nullptr;
  // Texts are compared exactly. For a click on 十六进制, "10" gives the decimal row, while "16" is the
  // key's own text and "010" matches no row; both give nullptr.
  const auto old = std::find_if(kBaseKeys.begin(), kBaseKeys.end(), [&](const BaseKeyRow& other) {
    return other.key != row.key && before.base_text == other.text;
  });
  return old == kBaseKeys.end() ? nullptr : &*old;
}

bool OperationPending(const FormSnapshot& state) {
  // 0 to 3 are the operation codes that also index kSigns; -1 means that nothing is selected.
  return state.selected_index >= 0 && state.selected_index <= 3;
}

// Why a switch from the old base refuses a text, the caption it shows; nullopt
// when the text converts. Leaving base 10, only a whole number written in
// digits from -2^31 to 2^32 - 1 converts.
std::optional<std::string_view> Refusal(Base from, const text::Text& digits) {
  if (digits == "0") return std::nullopt;
  if (Contains(digits, '.')) return core::kPointPresent;
  // The point was tested before this, so it is refused in every base. Beyond that, an empty text
  // and the digits of the other three bases convert without a range check.
  if (digits.empty() || from != Base::kDecimal) return std::nullopt;
  const std::string_view magnitude =
      std::string_view(digits).substr(digits.starts_with('-') ? 1 : 0);
  if (!magnitude.empty() && magnitude.find_first_not_of("0123456789") == std::string_view::npos) {
    uint64_t value = 0;
    const auto read = std::from_chars(magnitude.data(), magnitude.data() + magnitude.size(), value);
    // The limit depends on the sign: "-2147483648" and "4294967295" fit, "-2147483649" and
    // "4294967296" do not. A number too long for 64 bits sets read.ec and so counts as out of
    // range as well.
    const bool fits = read.ec == std::errc() &&
                      value <= (digits.starts_with('-') ? uint64_t{1} << 31 : 0xFFFFFFFFu);
    return fits ? std::nullopt : std::optional(core::kOutOfRange);
  }
  // Reached by texts with anything but digits after the sign, such as an exponent. A whole value
  // beyond the limits is out of range; one within them is still refused as not a whole number, and
  // so are infinity and NaN.
  const double number = text::ToNumber(digits);
  const bool whole_out_of_range = std::isfinite(number) && std::floor(number) == number &&
                                  (number < -2147483648.0 || number > 4294967295.0);
  return whole_out_of_range ? core::kOutOfRange : core::kNotWholeNumber;
}

// Whether a digit key refuses the text for passing 32 bits in the current
// base, the first disabled base key in the order equals reads them.
bool PastTheWord(const FormSnapshot& state, const text::Text& digits) {
  constexpr std::array kOrder = {Base::kDecimal, Base::kBinary, Base::kHexadecimal, Base::kOctal};
  const auto current = std::find_if(kOrder.begin(), kOrder.end(), [&](Base base) {
    return state.disabled[static_cast<std::size_t>(core::BaseKey(base))];
  });
  // When no base key is disabled there is no current base, and the digit is accepted.
  return current != kOrder.end() && OutsideTheWord(*current, digits);
}

// The caption a refused base switch shows.
bool IsRefusal(const text::Text& caption) {
  return caption == core::kPointPresent || caption == core::kOutOfRange ||
         caption == core::kNotWholeNumber;
}

}  // namespace

// Answers from the list of the current tick; a code that is not in it reads as 0, not held.
int32_t HeldKeys::GetAsyncKeyState(int32_t virtual_key) {
  for (const auto& [code, answer] : held) {
    if (code == virtual_key) return answer;
  }
  return 0;
}

RandomUser::RandomUser(SoakForm& form, uint64_t seed) : form_(form), random_(seed) {
  // The buttons are sorted by page, so that Pick can draw from those of the page being shown.
  for (const ui::LayoutRecord& record : ui::LayoutTable()) {
    if (record.kind == ui::Kind::kPushButton && record.parent == Control::选择夹1) {
      page_keys_[static_cast<std::size_t>(record.page)].push_back(record.control);
    }
  }
  // The hook captures this object, so the form must outlive it; the destructor clears the hook,
  // and no later wait can call into a destroyed user.
  form_.arrivals = [this] { DuringWait(); };
}

RandomUser::~RandomUser() { form_.arrivals = nullptr; }

RandomUser::Event RandomUser::Pick() {
  Event event;
  // Out of 100 rolls, 70 are clicks, 23 ticks, 1 a typed base text and 6 selections.
  const int roll = Below(100);
  if (roll < 70) {
    event.kind = Kind::kClick;
    // The clamp keeps the index inside the two pages whatever the form reports.
    const int32_t page = std::clamp(form_.CurrentPage(), 0, 1);
    const auto& keys = page_keys_[static_cast<std::size_t>(page)];
    event.control = keys[static_cast<std::size_t>(Below(static_cast<int>(keys.size())))];
  } else if (roll < 93) {
    event.kind = Kind::kTick;
    // Each polled key is held in one tick out of ten, independently of the others, so a tick can
    // hold several and their order comes into play.
    for (const core::KeyRow* key : core::kPolledKeys) {
      if (Below(10) == 0) {
        event.held.emplace_back(key->virtual_key, kHeldAnswers[Below(kHeldAnswers.size())]);
      }
    }
    // These are added to expect no effect: ExpectedTick runs the polled keys alone on its
    // reference form, so a change caused by one of these codes shows up as a difference.
    for (const int32_t code : kUnpolledCodes) {
      if (Below(20) == 0) event.held.emplace_back(code, kHeldAnswers[Below(kHeldAnswers.size())]);
    }
  } else if (roll < 94) {
    // Mostly a base text, which the next base key reads as the old base.
    event.kind = Kind::kTypeBaseText;
    // Five times in eight a proper base text, twice an entry of kTypedTexts, and once zero to
    // three random characters.
    const int kind = Below(8);
    if (kind < 5) {
      event.typed = kBaseKeys[Below(kBaseKeys.size())].text;
    } else if (kind < 7) {
      event.typed = kTypedTexts[Below(kTypedTexts.size())];
    } else {
      for (int n = Below(4); n > 0; --n) {
        event.typed += kTypedCharacters[Below(kTypedCharacters.size())];
      }
    }
  } else {
    // One index in five is drawn from -5 to 8, which passes both ends of the -1 to 3 that Expected
    // clamps to.
    event.kind = Kind::kSelect;
    // The arrow keys select 0 to 3; other writes must be clamped.
    event.index = Below(5) != 0 ? Below(4) : Below(14) - 5;
  }
  return event;
}

std::string RandomUser::Step() {
  std::string failure = Deliver(Pick(), false);
  // What came during a wait runs once the event that waited has run, each in
  // the state the events before it left.
  while (arrived_ > 0) {
    // Taken off before the delivery, because a later event can be a backspace that waits as well
    // and raises the count again; the loop runs until nothing is left.
    --arrived_;
    ++coverage_.arrived_during_waits;
    std::string later = Deliver(Pick(), true);
    // The first failure is the one reported. The remaining events are still delivered, but their
    // findings are dropped.
    if (failure.empty()) failure = std::move(later);
  }
  return failure;
}

std::string RandomUser::Deliver(const Event& event, bool arrived) {
  ++delivered_;
  // Recorded before the event runs, so that the history ends with the event a failure names. Only
  // the last 24 are kept.
  history_.push_back({delivered_, arrived, event});
  if (history_.size() > 24) history_.pop_front();

  // Cleared for each event, so that a snapshot found afterwards comes from this event's own wait;
  // ExpectedClick reads an empty one as a backspace that did not wait.
  wait_end_.reset();
  const FormSnapshot before = TakeSnapshot(form_);
  switch (event.kind) {
    case Kind::kClick:
      core::Click(form_, core::KeyOf(event.control));
      break;
    case Kind::kTick:
      keys_.held = event.held;
      core::PollKeyboard(form_, keys_);
      break;
    case Kind::kTypeBaseText:
      form_.SetText(Control::编辑框3, event.typed);
      break;
    case Kind::kSelect:
      form_.SetSelectedIndex(event.index);
      break;
  }
  const FormSnapshot after = TakeSnapshot(form_);

  if (event.kind == Kind::kTypeBaseText) {
    const auto row = std::find_if(kBaseKeys.begin(), kBaseKeys.end(), [&](const BaseKeyRow& r) {
      return after.disabled[static_cast<std::size_t>(r.key)];
    });
    // True when 编辑框3 disagrees with the disabled base key. With 十六进制 disabled, "16" gives false
    // and "2" gives true; with no base key disabled, it is true for any text.
    base_text_typed_ = row == kBaseKeys.end() || row->text != after.base_text;
  }
  std::string failure = Expected(event, before, after);
  if (event.kind == Kind::kClick && !before.disabled[static_cast<std::size_t>(event.control)]) {
    // A completed switch writes both forms of the base again.
    const BaseKeyRow* base = RowOf(kBaseKeys, event.control);
    // A refused switch leaves another caption, and a click without an old base converts nothing;
    // in both cases the flag keeps its value.
    if (base != nullptr && OldBase(*base, before) != nullptr && after.base_text == base->text &&
        after.caption == core::kWindowCaption) {
      base_text_typed_ = false;
    }
  }
  // The flag must be up to date here, because the invariants are judged with it; both updates
  // above therefore come first.
  failure += BrokenInvariants(after, base_text_typed_);
  Count(event, before, after);
  if (!failure.empty())
    failure = "after #" + std::to_string(delivered_) + " " + Describe(event) + ": " + failure;
  return failure;
}

namespace {

// Collects what went wrong; a description is only built when its check fails.
class Findings {
 public:
  template <class Describe>
  void Check(bool holds, Describe describe) {
    if (!holds) text_ += describe() + "; ";
  }
  // Nothing outside may_change differs between the two states.
  void Only(const FormSnapshot& before, const FormSnapshot& after, uint32_t may_change,
            std::string_view what) {
    const std::string changes = UnexpectedChanges(before, after, may_change);
    if (!changes.empty()) text_ += std::string(what) + " changed " + changes;
  }
  void DisplayIs(const FormSnapshot& after, const text::Text& expected) {
    Check(after.display == expected,
          [&] { return "display " + Quoted(after.display) + ", expected " + Quoted(expected); });
  }
  // Moves the text out, so the object is used up after this call.
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

}  // namespace

std::string RandomUser::Expected(const Event& event, const FormSnapshot& before,
                                 const FormSnapshot& after) const {
  Findings findings;
  switch (event.kind) {
    case Kind::kClick:
      // The state before the click decides: a completed switch disables the pressed base key, so
      // the later snapshot would make a valid click look like one on a disabled key.
      if (before.disabled[static_cast<std::size_t>(event.control)]) {
        findings.Only(before, after, 0, "a click on a disabled key");
        return findings.Take();
      }
      return ExpectedClick(event.control, before, after);
    case Kind::kTick:
      return ExpectedTick(event, before, after);
    case Kind::kTypeBaseText:
      findings.Check(after.base_text == event.typed,
                     [&] { return "编辑框3 reads back " + Quoted(after.base_text); });
      findings.Only(before, after, kBaseText, "a write to 编辑框3");
      break;
    case Kind::kSelect:
      findings.Check(after.selected_index == std::clamp(event.index, -1, 3), [&] {
        return "SelectedIndex reads back " + std::to_string(after.selected_index);
      });
      findings.Only(before, after, kSelectedIndex, "a selection");
      break;
  }
  return findings.Take();
}

std::string RandomUser::ExpectedTick(const Event& event, const FormSnapshot& before,
                                     const FormSnapshot& after) const {
  // Any entry counts as held without a look at its answer, since Pick draws answers from non-zero
  // values alone.
  const auto held = [&](int32_t code) {
    return std::any_of(event.held.begin(), event.held.end(),
                       [code](const auto& key) { return key.first == code; });
  };
  // Events may arrive during backspace's wait; without it the tick must equal
  // the procedures of the held keys whose buttons are enabled, run in polling
  // order, here on a form of our own.
  if (held(kBackspaceCode)) return {};
  MemoryForm reference;
  Restore(reference, before);
  // The disabled state is read from the reference form as it changes, not from the first snapshot,
  // so a key disabled by an earlier one in the same tick is left out.
  for (const core::KeyRow* key : core::kPolledKeys) {
    if (held(key->virtual_key) && !reference.Disabled(key->control)) core::RunKey(reference, *key);
  }
  Findings findings;
  findings.Only(TakeSnapshot(reference), after, 0,
                "the tick differs from its enabled held keys run in polling order "
                "(expected -> got):");
  return findings.Take();
}

std::string RandomUser::ExpectedClick(Control key, const FormSnapshot& before,
                                      const FormSnapshot& after) const {
  Findings findings;
  const auto selected_is = [&](int32_t index) {
    findings.Check(after.selected_index == index,
                   [&] { return "SelectedIndex " + std::to_string(after.selected_index); });
  };
  const auto first_operand_is = [&](const text::Text& expected) {
    findings.Check(after.first_operand == expected, [&] {
      return "编辑框2 " + Quoted(after.first_operand) + ", expected " + Quoted(expected);
    });
  };

  const core::KeyRow* row = core::FindKey(key);
  if (row == nullptr) return "a click on a key the soak does not know; ";
  switch (row->role) {
    case core::KeyRole::kPage:
      findings.Check(after.page == row->shows_page,
                     [&] { return "page " + std::to_string(after.page); });
      findings.Only(before, after, kPage, "it also");
      break;
    case core::KeyRole::kCharacter: {
      // A lone "0" is replaced, any other text is extended: 7 turns "0" into "7" and "10" into
      // "107".
      const text::Text typed =
          before.display == "0" ? text::Text(1, row->character) : before.display + row->character;
      // The range test looks at the text as it would become; when that passes 32 bits, the display
      // must stay as it was.
      findings.DisplayIs(after, PastTheWord(before, typed) ? before.display : typed);
      findings.Only(before, after, kDisplay, "it also");
      break;
    }
    case core::KeyRole::kDecimalPoint:
      findings.DisplayIs(after,
                         Contains(before.display, '.') ? before.display : before.display + '.');
      findings.Only(before, after, kDisplay, "it also");
      break;
    case core::KeyRole::kBackspace: {
      const auto& at_wait_end = wait_end_;
      if (!at_wait_end) return "backspace did not wait with events; ";
      // Backspace cuts the display as it was at the end of its wait.
      const text::Text& waited = at_wait_end->display;
      // An empty display stays empty; without that case, size() - 1 would wrap round. "12.5"
      // becomes "12.".
      findings.DisplayIs(after, waited.empty() ? waited : waited.substr(0, waited.size() - 1));
      // Compared with the state at the end of the wait, so that a change made during the wait is
      // not blamed on backspace.
      findings.Only(*at_wait_end, after, kDisplay, "after its wait it also");
      break;
    }
    case core::KeyRole::kOperator: {
      // The operation's number serves twice, as the index into kSigns and as the selection the
      // click must leave.
      const auto code = static_cast<int32_t>(row->operation);
      findings.DisplayIs(after, "0");
      // An operation already pending is not worked out first: with 5 and + waiting and 3 on the
      // display, a click on - leaves 3 in 编辑框2 and "0" on the display.
      first_operand_is(before.display);
      findings.Check(after.sign == kSigns[static_cast<std::size_t>(code)],
                     [&] { return "编辑框4 " + Quoted(after.sign); });
      selected_is(code);
      findings.Only(before, after, kDisplay | kFirstOperand | kSign | kSelectedIndex, "it also");
      break;
    }
    case core::KeyRole::kClear:
      findings.DisplayIs(after, "0");
      first_operand_is("");
      selected_is(-1);
      // The sign is not among the allowed changes, so 编辑框4 must keep its text through a clear.
      findings.Only(before, after, kDisplay | kFirstOperand | kSelectedIndex, "it also");
      break;
    case core::KeyRole::kEquals:
      // This checks how far the change reaches, not the computed result: the display may change
      // when an operation is selected, and nothing may when the index is -1.
      findings.Only(before, after, before.selected_index == -1 ? 0u : kDisplay,
                    before.selected_index == -1 ? "with nothing pending it" : "it also");
      break;
    case core::KeyRole::kBase: {
      // RowOf gives nullptr for a key without a row, so a key with the role kBase needs its row in
      // kBaseKeys.
      const BaseKeyRow& base = *RowOf(kBaseKeys, key);
      const BaseKeyRow* old = OldBase(base, before);
      std::optional<std::string_view> refused;
      // Has to come first: OldBase also gives nullptr for a display with a point, and the click
      // would then be taken for one with nothing to convert.
      if (Contains(before.display, '.')) {
        refused = core::kPointPresent;
      } else if (old != nullptr) {
        refused = Refusal(old->base, before.display);
        // The first operand matters only while an operation is pending. The display is judged
        // before it, so the display's caption is expected when both would be refused.
        if (!refused && OperationPending(before))
          refused = Refusal(old->base, before.first_operand);
      }
      if (refused) {
        findings.Check(after.caption == *refused, [&] {
          return "refused for " + Quoted(*refused) + ", but the caption is " +
                 Quoted(after.caption);
        });
        findings.Only(before, after, kCaption, "refused, it also");
      } else if (old == nullptr) {
        // Even the caption must stay as it was, so a refusal shown earlier remains.
        findings.Only(before, after, 0, "without an old base to convert from it");
      } else {
        if (OperationPending(before)) {
          // The pending first operand is converted as the display would be.
          MemoryForm display_rule;
          // A scratch form gets the first operand as its display and goes through the same switch;
          // what its display then shows is what 编辑框2 must hold.
          Restore(display_rule, before);
          display_rule.SetText(Control::编辑框1, before.first_operand);
          // With nothing selected, the scratch form has no pending operand of its own to convert
          // or refuse.
          display_rule.SetSelectedIndex(-1);
          core::SwitchBase(display_rule, base.base);
          first_operand_is(display_rule.Text(Control::编辑框1));
        } else {
          // With nothing pending, 编辑框2 receives the display's text from before the conversion.
          first_operand_is(before.display);
        }
        findings.Check(after.base_text == base.text,
                       [&] { return "编辑框3 " + Quoted(after.base_text); });
        findings.Check(after.caption == core::kWindowCaption,
                       [&] { return "caption " + Quoted(after.caption); });
        findings.Check(after.disabled[static_cast<std::size_t>(key)],
                       [] { return std::string("the pressed base key is enabled"); });
        if (before.display == "0") findings.DisplayIs(after, "0");
        // Page, sign and selection are left out of the mask, so a pending operation must survive
        // the switch.
        findings.Only(before, after, kDisplay | kFirstOperand | kBaseText | kDisabled | kCaption,
                      "it also");
      }
      break;
    }
  }
  return findings.Take();
}

void RandomUser::Count(const Event& event, const FormSnapshot& before, const FormSnapshot& after) {
  for (std::size_t i = 0; i < kBaseKeys.size(); ++i) {
    if (after.disabled[static_cast<std::size_t>(kBaseKeys[i].key)]) ++coverage_.events_in_base[i];
  }
  if (event.kind == Kind::kClick && RowOf(kBaseKeys, event.control) != nullptr &&
      !before.disabled[static_cast<std::size_t>(event.control)] && IsRefusal(after.caption)) {
    ++coverage_.refused_switches;
  }
  if (Contains(after.display, '#')) ++coverage_.special_results;
  // Hexadecimal digits are shown in capitals, so a lower-case e points to an exponent.
  if (Contains(after.display, 'e')) ++coverage_.exponent_results;
  if (base_text_typed_) ++coverage_.typed_base_texts;
}

void RandomUser::DuringWait() {
  // An event run here would nest inside the one that is waiting, so it is just counted. About
  // every second wait adds one, up to kMaxArrived outstanding.
  if (arrived_ < kMaxArrived && Below(2) == 0) ++arrived_;
  // If one event waits more than once, the snapshot of the last wait replaces the earlier ones.
  wait_end_ = TakeSnapshot(form_);
}

std::string RandomUser::Describe(const Event& event) const {
  switch (event.kind) {
    case Kind::kClick:
      return "click " + std::string(core::ControlNameBytes(event.control));
    case Kind::kTick: {
      std::string held;
      for (const auto& [code, answer] : event.held) {
        // A code of two hexadecimal digits needs five bytes with its terminator, as in "0x1B";
        // snprintf cuts off anything that does not fit.
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", code);
        held += (held.empty() ? "" : " ") + std::string(hex);
      }
      return "tick holding {" + held + "}";
    }
    case Kind::kTypeBaseText:
      return "type " + Quoted(event.typed) + " into 编辑框3";
    case Kind::kSelect:
      return "select " + std::to_string(event.index) + " in 组合框1";
  }
  return {};
}

std::string RandomUser::History() const {
  std::string history;
  for (const Delivered& line : history_) {
    // Lines run from oldest to newest, and the indented ones are events that arrived during a
    // wait.
    history += std::string(line.arrived ? "  #" : "#") + std::to_string(line.number) + " " +
               Describe(line.event) + "\n";
  }
  return history;
}

}  // namespace quorvix::testing
