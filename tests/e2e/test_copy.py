# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Ctrl+C from outside: after a computation by real clicks, Ctrl+C puts the
display's text on the X clipboard, as xclip reads it; with text selected in an
edit box it copies that selection; the polled keys and Escape work on as
before."""

import subprocess
import time
import unittest

import harness
from harness import CalculatorTestCase, keycode_of, wait_until


def clipboard():
    """The text of the CLIPBOARD selection, or None while nobody owns it."""
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                            text=True, timeout=harness.DEFAULT_TIMEOUT)
    return result.stdout if result.returncode == 0 else None


def ctrl_c():
    """Ctrl+C by real key events: Control held down around a stroke of C."""
    harness.press_with_control("c")


class CopyTest(CalculatorTestCase):

    def compute_42(self):
        self.calculator.click_keys("数字1", "数字2", "加号", "数字3", "数字0", "等号")
        self.assertTexts({"编辑框1": "42", "编辑框2": "12", "编辑框4": "+"})

    def wait_for_clipboard(self, expected):
        wait_until(lambda: clipboard() == expected,
                   f"the clipboard to hold {expected!r} (it holds {clipboard()!r})")

    def test_ctrl_c_copies_the_result_of_12_plus_30(self):
        self.compute_42()
        self.assertIsNone(clipboard(), "the clipboard was owned before Ctrl+C")
        self.calculator.focus()
        ctrl_c()
        self.wait_for_clipboard("42")
        # The polled keypad still reaches the display, and Escape still closes.
        harness.press_key(keycode_of("BackSpace"))
        self.calculator.wait_for_text("编辑框1", "4")
        self.assertEqual(self.calculator.close_by_escape(), 0)

    def test_ctrl_c_with_a_selection_copies_the_selection(self):
        self.compute_42()
        # A double click selects the word under the pointer: "12" of the upper line.
        x, y, width, height = self.calculator.extents("编辑框2")
        harness.run_tool("xdotool", "mousemove", str(x + width - 8), str(y + height // 2),
                         "click", "--repeat", "2", "--delay", "80", "1")
        wait_until(lambda: self.calculator.control("编辑框2").queryText().getNSelections() == 1,
                   "a selection in 编辑框2")
        ctrl_c()
        self.wait_for_clipboard("12")
        # Clicking a key ends the selection's hold: Ctrl+C copies the display again.
        self.calculator.click("退格")
        self.calculator.wait_for_text("编辑框1", "4")
        ctrl_c()
        self.wait_for_clipboard("4")


if __name__ == "__main__":
    unittest.main(verbosity=2)
