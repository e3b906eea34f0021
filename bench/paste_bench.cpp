// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a paste costs next to typing the same keys: core::Paste of a 32-digit
// binary number, of a hexadecimal one with its prefix, of 64 decimal digits
// and the refusal of ten million, against the 32 binary digit keys clicked
// one by one. The form keeps its controls in plain members; its Delay counts
// the milliseconds asked for instead of sleeping, so that the table shows the
// work, and the counter paused_ms the pauses the keys add on top of it.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

#include "core/base_switch.h"
#include "core/key_catalogue.h"
#include "core/paste.h"

namespace {

using quorvix::core::Base;
using quorvix::core::Control;

class PlainForm final : public quorvix::core::Form {
 public:
  PlainForm() {
    texts_[Index(Control::编辑框1)] = "0";
    texts_[Index(Control::编辑框2)] = "0";
    texts_[Index(Control::编辑框3)] = "10";
    for (Control key : {Control::十进制, Control::字母A, Control::字母B, Control::字母C,
                        Control::字母D, Control::字母E, Control::字母F}) {
      disabled_[Index(key)] = true;
    }
  }
  quorvix::text::Text Text(Control box) const override { return texts_[Index(box)]; }
  void SetText(Control box, std::string_view text) override { texts_[Index(box)] = text; }
  bool Disabled(Control control) const override { return disabled_[Index(control)]; }
  void SetDisabled(Control control, bool disabled) override {
    disabled_[Index(control)] = disabled;
  }
  int32_t CurrentPage() const override { return 0; }
  void SetCurrentPage(int32_t) override {}
  int32_t SelectedIndex() const override { return -1; }
  void SetSelectedIndex(int32_t) override {}
  quorvix::text::Text Caption() const override { return caption_; }
  void SetCaption(std::string_view caption) override { caption_ = caption; }
  void Delay(int32_t milliseconds) override { paused_ms += milliseconds; }
  void DelayWithEvents(int32_t milliseconds) override { paused_ms += milliseconds; }

  int64_t paused_ms = 0;

 private:
  static std::size_t Index(Control control) { return static_cast<std::size_t>(control); }
  std::array<quorvix::text::Text, quorvix::core::kControlCount> texts_;
  std::array<bool, quorvix::core::kControlCount> disabled_{};
  quorvix::text::Text caption_ = "Quorvix";
};

void Paste(benchmark::State& state, Base base, const std::string& clipboard) {
  PlainForm form;
  quorvix::core::SwitchBase(form, base);
  for (auto _ : state) {
    form.SetText(Control::编辑框1, "0");
    quorvix::core::Paste(form, clipboard);
    benchmark::DoNotOptimize(form.Text(Control::编辑框1));
  }
  state.counters["paused_ms"] = static_cast<double>(form.paused_ms);
}

void TypeBinaryDigits(benchmark::State& state) {
  PlainForm form;
  quorvix::core::SwitchBase(form, Base::kBinary);
  int64_t rounds = 0;
  for (auto _ : state) {
    form.SetText(Control::编辑框1, "0");
    for (int i = 0; i < 32; ++i) {
      quorvix::core::Click(form,
                           quorvix::core::KeyOf(i % 2 == 0 ? Control::数字1 : Control::数字0));
    }
    benchmark::DoNotOptimize(form.Text(Control::编辑框1));
    ++rounds;
  }
  state.counters["paused_ms"] = static_cast<double>(form.paused_ms) / static_cast<double>(rounds);
}

BENCHMARK_CAPTURE(Paste, Binary32Digits, Base::kBinary, std::string("0b") + std::string(32, '1'));
BENCHMARK_CAPTURE(Paste, HexWithPrefix, Base::kHexadecimal, std::string("0xDEAD_BEEF"));
BENCHMARK_CAPTURE(Paste, Decimal64Digits, Base::kDecimal, std::string(64, '7'));
BENCHMARK_CAPTURE(Paste, TenMillionRefused, Base::kDecimal, std::string(10'000'000, '7'));
BENCHMARK(TypeBinaryDigits);

}  // namespace

BENCHMARK_MAIN();
