# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A whole computation by real clicks, then the result shown in every base,
read back over the accessibility bus."""

import time
import unittest

import xlib
from controls import BASE_KEYS, sensitivity_in
from harness import CalculatorTestCase

# The keys of each base, by the base key that makes it current.
BASE_STATES = {key: sensitivity_in(base) for base, key in BASE_KEYS.items()}


class ArithmeticTest(CalculatorTestCase):

    def test_12_plus_30_is_42_then_shown_in_bases_16_2_and_10(self):
        calculator = self.calculator
        calculator.click_keys("数字1", "数字2", "加号", "数字3", "数字0")
        self.assertTexts({"编辑框1": "30", "编辑框2": "12", "编辑框4": "+"})
        calculator.click("等号")
        self.assertTexts({"编辑框1": "42", "编辑框2": "12", "编辑框4": "+"})

        calculator.click("按钮20")
        # The addition stays pending: each switch converts its first operand
        # on the upper line with the display.
        steps = (("十六进制", "2A", "C", "16"),
                 ("二进制", "101010", "1100", "2"),
                 ("十进制", "42", "12", "10"))
        for key, display, upper_line, base_text in steps:
            with self.subTest(key=key):
                calculator.click(key)
                self.assertTexts({"编辑框1": display, "编辑框2": upper_line, "编辑框3": base_text})
                self.assertSensitivity(BASE_STATES[key])
                calculator.wait_for_caption("Quorvix")

        self.assertEqual(calculator.close_by_escape(), 0)

    def test_a_switch_with_a_point_on_the_display_is_refused_in_the_caption(self):
        calculator = self.calculator
        calculator.click_keys("数字1", "小数点", "数字5")
        calculator.wait_for_text("编辑框1", "1.5")
        calculator.click_keys("按钮20", "十六进制")
        calculator.wait_for_caption("存在小数点")
        self.assertTexts({"编辑框1": "1.5", "编辑框2": "0", "编辑框3": "10"})
        self.assertSensitivity(BASE_STATES["十进制"])

    def test_clicks_made_during_backspaces_wait_run_after_it(self):
        # On "12": backspace, then 3 and 4 20 ms apart. Both come during the
        # wait; backspace cuts the 2, then they run in the order clicked.
        calculator = self.calculator
        calculator.click_keys("数字1", "数字2")
        calculator.wait_for_text("编辑框1", "12")
        centres = []
        for name in ("退格", "数字3", "数字4"):
            x, y, width, height = calculator.extents(name)
            centres.append((x + width // 2, y + height // 2))
        with xlib.Display() as display:
            for x, y in centres:
                display.click_at(x, y)
                time.sleep(0.02)
        calculator.wait_for_text("编辑框1", "134")
        time.sleep(0.5)
        self.assertEqual(calculator.text("编辑框1"), "134")


if __name__ == "__main__":
    unittest.main(verbosity=2)
