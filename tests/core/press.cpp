#include "tests/core/press.h"

#include "ui/binding_table.h"

namespace quorvix::testing {

void Press(core::Form& form, std::span<const core::Control> keys) {
  NoKeysDown keyboard;
  for (core::Control key : keys) ui::Deliver(form, keyboard, key, ui::Event::kClicked);
}

void Press(core::Form& form, std::initializer_list<core::Control> keys) {
  Press(form, std::span<const core::Control>(keys.begin(), keys.size()));
}

}  // namespace quorvix::testing
