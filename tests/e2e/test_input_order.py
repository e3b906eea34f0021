# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""All input in one order: raw XTest key strokes and pointer clicks at given
times, 20 to 120 ms apart, and Press actions over AT-SPI sent without waiting
for the answer. Every key press, click and assistive press runs once, in the
order it came, whatever its kind: backspace cuts what came before it, never
what came during its wait. Delete clears; F5 to F8 switch to bases 16, 10, 8
and 2 on either page, and a base key that is greyed out does nothing from
the keyboard either. Num Lock is on, the layout us (the other layouts are
test_keyboard_layouts.py).
"""

import time
import unittest

import test_keyboard
from typist import TypistTestCase

# Bursts with backspaces ("<"): what they type, and what they show.
BURSTS = (("12<34<56<78", "13578"), ("9<<12345<6", "12346"))


def setUpModule():
    test_keyboard.set_layout("us")


def keypad(typed):
    return ["BackSpace" if key == "<" else f"KP_{key}" for key in typed]


def digit_row(typed):
    return ["BackSpace" if key == "<" else key for key in typed]


class InputOrderTest(TypistTestCase):

    def clear(self):
        self.typist.keys(["Delete"], 0.03, 0)
        self.calculator.wait_for_text("编辑框1", "0")

    def test_bursts_with_backspaces_give_exactly_the_typed_number(self):
        for source, keysyms in (("keypad", keypad), ("digit row", digit_row)):
            for every in (0.12, 0.06):
                for typed, shown in BURSTS:
                    with self.subTest(source=source, keys=typed, every=every):
                        self.clear()
                        self.typist.play(self.typist.key_strokes(keysyms(typed), every, every / 2))
                        self.assertEqual(self.settled(), shown)

    def test_a_rest_then_keys_and_a_backspace_80_ms_apart(self):
        # 1, a rest, then 1 and 3, backspace 80 ms later and 9 80 ms after it:
        # the backspace cuts the 3 it came after, not the 9 that came in its
        # wait.
        for attempt in range(3):
            with self.subTest(attempt=attempt):
                self.clear()
                self.typist.keys(["KP_1"], 0.04, 0.5)
                self.typist.play(self.typist.key_strokes(keypad("13<9"), 0.08, 0.04))
                self.assertEqual(self.settled(), "119")

    def test_a_click_made_after_keys_runs_after_them(self):
        calculator = self.calculator
        calculator.click("按钮20")
        base_16 = calculator.centre("十六进制")
        for attempt in range(3):
            with self.subTest(attempt=attempt):
                # Back to base 10 and a cleared display, from the keyboard.
                self.typist.keys(["F6"], 0.03, 0)
                calculator.wait_for_text("编辑框3", "10")
                self.clear()
                # 2, 5 80 ms later, and a click on base 16 50 ms after the 5:
                # 25 is converted, not 2.
                timeline = self.typist.text_strokes("25", 0.08, 0.04)
                timeline.append((0.13, "click", base_16))
                self.typist.play(timeline)
                self.assertEqual(self.settled(), "19")
                self.assertEqual(calculator.text("编辑框3"), "16")

    def test_clicks_made_during_backspaces_wait_run_after_it(self):
        calculator = self.calculator
        positions = {name: calculator.centre(name) for name in ("退格", "数字3", "数字4")}
        for every in (0.02, 0.05, 0.08):
            with self.subTest(every=every):
                self.clear()
                self.typist.keys(["KP_1", "KP_2"], 0.03, 0.12)
                calculator.wait_for_text("编辑框1", "12")
                self.typist.play([(index * every, "click", positions[name])
                                  for index, name in enumerate(("退格", "数字3", "数字4"))])
                self.assertEqual(self.settled(), "134")

    def test_assistive_presses_count_once_each_in_order_with_keys_and_clicks(self):
        calculator = self.calculator
        for gap in (0.0, 0.05, 0.09):
            with self.subTest(gap=gap):
                self.clear()
                for _ in range(3):
                    calculator.assistive_press("数字1")
                    time.sleep(gap)
                self.assertEqual(self.settled(), "111")
        with self.subTest("a key, an assistive press and a click during its pause"):
            self.clear()
            four = calculator.centre("数字4")
            self.typist.play(self.typist.key_strokes(["KP_2"], 0.03, 0.02))
            time.sleep(0.11)
            calculator.assistive_press("数字3")
            time.sleep(0.03)
            self.typist.play([(0, "click", four)])
            self.assertEqual(self.settled(), "234")
        with self.subTest("an assistive press during backspace's wait"):
            self.typist.play(self.typist.key_strokes(["BackSpace"], 0.03, 0.02))
            time.sleep(0.03)
            calculator.assistive_press("数字5")
            self.assertEqual(self.settled(), "235")

    def test_delete_clears_and_f5_to_f8_switch_the_base_on_either_page(self):
        calculator = self.calculator
        # (key, display, base) in turn, from 255 in base 10.
        steps = (("F5", "FF", "16"), ("F5", "FF", "16"), ("F7", "377", "8"),
                 ("F8", "11111111", "2"), ("F6", "255", "10"), ("F6", "255", "10"),
                 ("Delete", "0", "10"))
        for page, strip in ((0, None), (1, "按钮20")):
            with self.subTest(page=page):
                if strip:
                    calculator.click(strip)
                    calculator.wait_for_state("十六进制", showing=True)
                self.typist.keys(keypad("255"), 0.03, 0.12)
                calculator.wait_for_text("编辑框1", "255")
                for key, display, base in steps:
                    with self.subTest(key=key):
                        self.typist.keys([key], 0.03, 0)
                        calculator.wait_for_text("编辑框1", display)
                        calculator.wait_for_text("编辑框3", base)
                self.assertEqual(self.settled(), "0")
        with self.subTest("Delete forgets the pending operation"):
            self.typist.keys(keypad("7") + ["KP_Add", "Delete", "KP_3", "KP_Enter"], 0.03, 0.15)
            self.assertEqual(self.settled(), "3")
        with self.subTest("Escape still closes the window"):
            self.assertEqual(calculator.close_by_escape(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
