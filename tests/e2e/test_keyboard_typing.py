# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Typing as a person types, by raw XTest key strokes with explicit hold and
gap times, with Num Lock on: every press enters once and in the order
pressed, however fast the burst or however long the hold short of the repeat
delay; a held key repeats after 500 ms; a key whose button is greyed out does
nothing; the first key after a rest shows at once; Tab never reaches the
stores out of sight. The main keyboard on other layouts is
test_keyboard_layouts.py.

Timings are asserted with wide margins: the machine may be busy.
"""

import statistics
import time
import unittest

import pyatspi
import test_keyboard
from harness import wait_until
from typist import TypistTestCase

# Burst speeds, per key: (hold, gap) in seconds.
BURSTS = {"100 ms a key": (0.04, 0.06), "60 ms a key": (0.03, 0.03)}


def setUpModule():
    test_keyboard.set_layout("us")


class TypingTest(TypistTestCase):

    def has_focus(self, name):
        return self.calculator.control(name).getState().contains(pyatspi.STATE_FOCUSED)

    def keypad(self, digits):
        return ["KP_" + digit for digit in digits]

    def clear_display(self):
        """KP_Add leaves the display "0", which the next digit replaces."""
        self.typist.keys(["KP_Add"], 0.03, 0)
        self.calculator.wait_for_text("编辑框1", "0")

    def switch_base(self, key):
        calculator = self.calculator
        calculator.click("按钮20")
        calculator.wait_for_state(key, showing=True)
        calculator.click(key)
        calculator.wait_for_state(key, sensitive=False)
        calculator.click("按钮21")
        calculator.wait_for_state("数字1", showing=True)

    def test_bursts_of_keypad_digits_give_exactly_the_typed_number(self):
        for speed, (hold, gap) in BURSTS.items():
            for digits in ("98765554", "12344321"):
                with self.subTest(speed=speed, digits=digits):
                    self.clear_display()
                    self.typist.keys(self.keypad(digits), hold, gap)
                    self.assertEqual(self.settled(), digits)

    def test_deliberate_presses_enter_once_and_keys_run_in_the_order_pressed(self):
        cases = (
            # (keys, hold, gap, display)
            ("213", 0.3, 0.1, "213"),
            ("40", 0.45, 0.05, "40"),
            ("53", 0.02, 0.02, "53"),
            # 5 and 3 arrive together while the 9 pauses.
            ("953", 0.02, 0.02, "953"),
        )
        for digits, hold, gap, display in cases:
            with self.subTest(keys=digits, hold=hold):
                self.clear_display()
                self.typist.keys(self.keypad(digits), hold, gap)
                self.assertEqual(self.settled(), display)
        with self.subTest(keys="12 + 3 Enter at 500 ms a key"):
            self.clear_display()
            self.typist.keys(["KP_1", "KP_2", "KP_Add", "KP_3", "KP_Enter"], 0.35, 0.15)
            self.assertEqual(self.settled(), "15")

    def test_a_key_held_for_two_seconds_repeats_after_half_a_second(self):
        self.typist.keys(["KP_5"], 2.0, 0)
        held = self.settled()
        self.assertEqual(held, "5" * len(held), "only fives")
        # One at once, then one a tick from 500 ms on: 8 or 9; a busy
        # machine may merge ticks, never add them.
        self.assertIn(len(held), range(6, 10), held)

    def test_in_base_2_the_keypad_enters_only_0_and_1(self):
        self.switch_base("二进制")
        self.typist.keys(["KP_1", "KP_0"], 0.03, 0.07)
        self.calculator.wait_for_text("编辑框1", "10")
        self.typist.keys(self.keypad("23456789") + ["KP_Decimal"], 0.03, 0.07)
        self.typist.text("29.", 0.03, 0.07)
        self.assertEqual(self.settled(), "10")
        self.typist.keys(["KP_1"], 0.03, 0)
        self.assertEqual(self.settled(), "101")

    def test_the_first_key_after_a_rest_shows_at_once(self):
        latencies = []
        for rest in (0.55, 0.62, 0.69, 0.76, 0.83):
            # A rest (the polling timer unarmed), ending at another point of
            # the 200 ms period each time.
            time.sleep(rest)
            before = self.display()
            started = time.monotonic()
            self.typist.keys(["KP_7"], 0.03, 0)
            wait_until(lambda: self.display() != before, "the 7 to show")
            latencies.append(time.monotonic() - started)
        # The digit's own pause is 100 ms (some 105 ms in all on an idle
        # machine); waiting for the next point of a 200 ms grid would add
        # 100 ms on average.
        self.assertLess(statistics.median(latencies), 0.16, latencies)
        self.assertLess(max(latencies), 0.6, latencies)
        self.assertEqual(self.display(), "77777")

    def test_tab_never_reaches_the_stores(self):
        calculator = self.calculator
        tab = self.typist.keycode("Tab")
        visited = set()
        for _ in range(45):
            self.typist.stroke(tab, 0.01, 0.02)
            for name in ("编辑框3", "组合框1"):
                self.assertFalse(self.has_focus(name), f"Tab gave {name} the focus")
            visited.update(name for name in ("编辑框1", "数字7", "按钮20") if self.has_focus(name))
        self.assertEqual(visited, {"编辑框1", "数字7", "按钮20"}, "Tab stopped going round")
        self.assertEqual(calculator.text("编辑框3"), "10")


if __name__ == "__main__":
    unittest.main(verbosity=2)
