# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Numbers as a programmer checks them, in the real window by real clicks
and keys, read back over the accessibility bus, under LANG=C, en_US and
de_DE: bases 2, 8 and 16 hold one 32-bit word, a zero result shows 0, a
division by zero says so, a base switch keeps a pending operation and refuses
what it cannot convert exactly with a caption in the user's language; the
whole of a 32-digit number is drawn on the display at 1x and 2x; Ctrl+V
pastes a number on the us, de and fr layouts, or says why not."""

import subprocess
import unittest

import pyatspi

import harness
from controls import name_in
from harness import Calculator
from test_desktop_hidpi import INK, settled_capture, start_at_scale
from test_keyboard import set_layout

LANGUAGES = ("C", "en_US.UTF-8", "de_DE.UTF-8")
LAYOUTS = ("us", "de", "fr")

# The captions of a refusal, per language.
OUT_OF_RANGE = {
    "C": "超出范围",
    "en_US.UTF-8": "Out of range: more than 32 bits",
    "de_DE.UTF-8": "Außerhalb des 32-Bit-Bereichs",
}
NOT_A_NUMBER_OF_THE_BASE = {
    "C": "不是本进制的数",
    "en_US.UTF-8": "Cannot paste: not a number in this base",
    "de_DE.UTF-8": "Einfügen nicht möglich: keine Zahl dieser Basis",
}

# The display's place in the client area, in logical pixels: 编辑框1 at
# (4, 24) in the frame 分组框1 at (0, -3), 230 wide.
DISPLAY_LEFT, DISPLAY_TOP, DISPLAY_WIDTH = 4, 21, 230


def set_clipboard(text):
    """Puts text on the X clipboard, served by xclip."""
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode(), check=True,
                   timeout=harness.DEFAULT_TIMEOUT)


def clipboard():
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                            text=True, timeout=harness.DEFAULT_TIMEOUT)
    return result.stdout if result.returncode == 0 else None


def paste(calculator, text):
    """Ctrl+V by real key events with text on the clipboard."""
    set_clipboard(text)
    calculator.focus()
    harness.press_with_control("v")


class ClickedNumbersTest(unittest.TestCase):
    """The rules of the 32-bit word, one chain of clicks per language."""

    def test_the_word_zero_division_by_zero_and_switches_in_each_language(self):
        for lang in LANGUAGES:
            with self.subTest(lang=lang):
                calculator = Calculator(environment={"LANG": lang})
                self.addCleanup(calculator.kill)
                calculator.start()
                self.chain(calculator, lang)
                self.assertEqual(calculator.close_by_escape(), 0)

    def chain(self, calculator, lang):
        def named(control):
            return name_in(lang, control)

        def click(*controls):
            calculator.click_keys(*(named(control) for control in controls))

        def reads(control, text):
            calculator.wait_for_text(named(control), text)

        # 10 + 5, then a switch to hex, then =: the pending first operand is
        # converted with the display, so the sum is F.
        click("数字1", "数字0", "加号", "数字5", "按钮20", "十六进制")
        reads("编辑框2", "A")
        reads("编辑框1", "5")
        click("按钮21", "等号")
        reads("编辑框1", "F")
        # F - F = shows 0, not an empty display.
        click("减号", "按钮20", "字母F", "按钮21", "等号")
        reads("编辑框1", "0")
        # Hex takes eight digits: the ninth does nothing.
        click("清空", "数字1", "数字2", "数字3", "数字4", "数字5", "数字6", "数字7", "数字8",
              "数字9")
        reads("编辑框1", "12345678")
        # A division by zero says so; a later equals reads 1.#INF as 1.
        click("除号", "数字0", "等号")
        reads("编辑框1", "1.#INF")
        click("加号", "数字1", "等号")
        reads("编辑框1", "2")
        # 65536 x 65536 = 4294967296 in base 10 is past the word: the switch
        # to hex is refused, and the caption says why.
        click("清空", "按钮20", "十进制", "按钮21", "数字6", "数字5", "数字5", "数字3", "数字6",
              "乘号", "数字6", "数字5", "数字5", "数字3", "数字6", "等号")
        reads("编辑框1", "4294967296")
        click("按钮20", "十六进制")
        calculator.wait_for_caption(OUT_OF_RANGE[lang])
        reads("编辑框1", "4294967296")
        reads("编辑框3", "10")


class WholeNumberTest(unittest.TestCase):
    """32 digits on the display: all of them drawn inside the box, at 1x and
    2x, while the text, what the bus reads and what Ctrl+C copies stay whole."""

    def test_32_digits_show_whole_at_1x_and_2x(self):
        digits = "10" * 16
        for scale in (1, 2):
            with self.subTest(scale=scale):
                calculator = start_at_scale(scale, self.addCleanup)
                paste(calculator, digits)
                calculator.wait_for_text("编辑框1", digits)
                harness.run_tool("xdotool", "mousemove", "0", "0")
                # Every character inside the box, in the bus's own units.
                x, _, width, _ = calculator.extents("编辑框1")
                text = calculator.control("编辑框1").queryText()
                first = text.getCharacterExtents(0, pyatspi.DESKTOP_COORDS)
                last = text.getCharacterExtents(len(digits) - 1, pyatspi.DESKTOP_COORDS)
                self.assertGreaterEqual(first[0], x, f"the first digit at {first}, the box at {x}")
                self.assertLessEqual(last[0] + last[2], x + width,
                                     f"the last digit at {last}, the box to {x + width}")
                # Drawn: 32 separate marks of ink inside the box, none cut off.
                picture = settled_capture(calculator.window)
                box = (DISPLAY_LEFT * scale, DISPLAY_TOP * scale, DISPLAY_WIDTH * scale, 40 * scale)
                ink = picture.ink_box(box)
                self.assertIsNotNone(ink, f"no text in the display at {box}")
                self.assertGreater(ink[0], box[0], f"the text {ink} is cut at the left of {box}")
                self.assertLess(ink[2], box[0] + box[2], f"the text {ink} is cut at the right")
                self.assertEqual(self.marks(picture, box), len(digits))
                calculator.focus()
                harness.press_with_control("c")
                harness.wait_until(lambda: clipboard() == digits, "Ctrl+C to copy the 32 digits")
                calculator.kill()

    @staticmethod
    def marks(picture, box):
        """How many runs of columns with ink the box holds: one per digit
        while the digits stand apart."""
        x0, y0, x1, y1 = picture.clipped(box)
        inked = [any(picture.at(x, y) < INK for y in range(y0, y1)) for x in range(x0, x1)]
        return sum(1 for i, column in enumerate(inked) if column and (i == 0 or not inked[i - 1]))


class PasteTest(unittest.TestCase):
    """Ctrl+V on each layout in each language."""

    def setUp(self):
        self.addCleanup(set_layout, "us")

    def test_ctrl_v_pastes_a_number_on_every_layout_in_each_language(self):
        for layout in LAYOUTS:
            set_layout(layout)
            for lang in LANGUAGES:
                with self.subTest(layout=layout, lang=lang):
                    calculator = Calculator(environment={"LANG": lang})
                    self.addCleanup(calculator.kill)
                    calculator.start()
                    display = name_in(lang, "编辑框1")
                    paste(calculator, " 1 234\n")
                    calculator.wait_for_text(display, "1234")
                    # Refused: the display stays and the caption says why.
                    paste(calculator, "12x")
                    calculator.wait_for_caption(NOT_A_NUMBER_OF_THE_BASE[lang])
                    self.assertEqual(calculator.text(display), "1234")
                    calculator.click_keys(name_in(lang, "清空"), name_in(lang, "按钮20"),
                                          name_in(lang, "十六进制"))
                    calculator.wait_for_caption("Quorvix")
                    paste(calculator, "0x1F")
                    calculator.wait_for_text(display, "1F")
                    # Past the word in hex: refused.
                    paste(calculator, "1234_5678")
                    calculator.wait_for_caption(OUT_OF_RANGE[lang])
                    self.assertEqual(calculator.text(display), "1F")
                    self.assertEqual(calculator.close_by_escape(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
