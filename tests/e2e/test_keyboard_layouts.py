# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The main keyboard on the us, de and fr layouts, by raw XTest key strokes
with explicit hold and gap times: the digit row, + - * / =, the period and the
letters A to F type like the keypad and the letter keys, wherever the layout
puts them and with Shift or not (the French digits need it); the comma is the
point on every layout; letters act only in base 16; the keypad, with Num Lock
on, types the same on every layout.
"""

import unittest

import test_keyboard
from typist import TypistTestCase

# One chained computation: a key run twice, lost or out of order anywhere
# changes the end result. 12+3=15, *2=30, -9=21, /7=3, then .5. Each stroke
# (hold, gap) in seconds, the fast and the slow typist.
CHAIN = "12+3=*2=-9=/7=.5"
CHAIN_RESULT = "3.5"
SPEEDS = {"60 ms a key": (0.03, 0.03), "300 ms holds": (0.3, 0.1)}

# The keypad's decimal key types a comma on de, a point on us and fr.
LAYOUTS = ("us", "de", "fr")


class LayoutTest(TypistTestCase):

    def setUp(self):
        super().setUp()
        self.addCleanup(test_keyboard.set_layout, "us")

    def start_display(self):
        """KP_Add leaves the display "0", which the next digit replaces."""
        self.typist.keys(["KP_Add"], 0.03, 0)
        self.calculator.wait_for_text("编辑框1", "0")

    def test_the_main_keyboard_on_us_de_and_fr(self):
        for number, layout in enumerate(LAYOUTS):
            with self.subTest(layout=layout):
                self.calculator.kill()
                test_keyboard.set_layout(layout)
                self.calculator = self.start_calculator()
                self.calculator.focus()
                # How long a key is held does not depend on the layout.
                self.type_on_the_layout(SPEEDS if number == 0 else {"60 ms a key": SPEEDS["60 ms a key"]})

    def type_on_the_layout(self, speeds):
        calculator = self.calculator
        typist = self.typist
        for speed, (hold, gap) in speeds.items():
            with self.subTest(keys=CHAIN, speed=speed):
                self.start_display()
                typist.text(CHAIN, hold, gap)
                self.assertEqual(self.settled(), CHAIN_RESULT)
        with self.subTest(keys="a burst on the keypad"):
            self.start_display()
            typist.keys(["KP_" + digit for digit in "98765554"], 0.03, 0.03)
            self.assertEqual(self.settled(), "98765554")
        with self.subTest(keys="1,5+1="):
            self.start_display()
            typist.text("1,5", 0.04, 0.06)
            calculator.wait_for_text("编辑框1", "1.5")
            typist.text("+1=", 0.04, 0.06)
            self.assertEqual(self.settled(), "2.5")
        with self.subTest(keys="letters in base 10 and 16"):
            # Nothing pending: a first operand with a point would refuse the switch.
            calculator.click("清空")
            calculator.wait_for_text("编辑框1", "0")
            typist.text("1aF", 0.04, 0.06)
            self.assertEqual(self.settled(), "1")
            calculator.click("按钮20")
            calculator.click("十六进制")
            calculator.wait_for_state("十六进制", sensitive=False)
            typist.text("aBcDeF9", 0.04, 0.06)
            self.assertEqual(self.settled(), "1ABCDEF9")


if __name__ == "__main__":
    unittest.main(verbosity=2)
