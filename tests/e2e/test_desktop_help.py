# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Tooltips and accessible descriptions as assistive technology sees them, in
the language of the user's locale: English under LANG=en_US.UTF-8 and
wherever no translation fits (it_IT), German under de_DE, Chinese under
zh_CN and C. Each control is found by the name it has in that language (in
Chinese and C its control name; the names are checked by
test_desktop_accessibility)."""

import time
import unittest

import pyatspi

import harness
from controls import name_in
from harness import Calculator, wait_until

# A few controls and what they say in each language: (tooltip, description).
HELP = {
    "en_US.UTF-8": {
        "二进制": ("Binary (base 2)", "Shows the number in base 2; only the digits 0 and 1 can be used"),
        "按钮19": ("Previous page", "Shows the page with the letters and the base keys"),
        "按钮20": ("Next page", "Shows the page with the letters and the base keys"),
        "清空": ("Clear", "Forgets the first number and the pending operation, and shows 0"),
        "编辑框1": ("Display", "The number being entered or the last result"),
        "数字7": ("Digit 7", "Appends 7 to the number shown"),
    },
    "zh_CN.UTF-8": {
        "二进制": ("二进制（基数 2）", "把显示的数换成二进制；只有数字 0 和 1 可用"),
        "按钮19": ("上一页", "显示字母和进制键的那一页"),
        "按钮20": ("下一页", "显示字母和进制键的那一页"),
        "清空": ("清空", "忘掉第一个数和待算的运算，显示 0"),
        "编辑框1": ("显示", "正在输入的数或上次的结果"),
        "数字7": ("数字 7", "在显示的数后加上 7"),
    },
}
HELP["de_DE.UTF-8"] = {
    "二进制": ("Binär (Basis 2)", "Zeigt die Zahl zur Basis 2; nur die Ziffern 0 und 1 sind verfügbar"),
    "按钮19": ("Vorige Seite", "Zeigt die Seite mit den Buchstaben und den Basistasten"),
    "按钮20": ("Nächste Seite", "Zeigt die Seite mit den Buchstaben und den Basistasten"),
    "清空": ("Löschen", "Verwirft die erste Zahl und die anstehende Rechenart und zeigt 0"),
    "编辑框1": ("Anzeige", "Die eingegebene Zahl oder das letzte Ergebnis"),
    "数字7": ("Ziffer 7", "Hängt 7 an die angezeigte Zahl an"),
}
# No translation: English. C keeps the texts' own Chinese.
HELP["it_IT.UTF-8"] = HELP["en_US.UTF-8"]
HELP["C"] = HELP["zh_CN.UTF-8"]

HOVERED = ("数字7", "清空", "按钮20")  # 按钮20 is the right-hand strip of page 0


class HelpTest(unittest.TestCase):

    def start(self, lang):
        calculator = Calculator(environment={"LANG": lang, "LANGUAGE": "", "LC_ALL": "",
                                             "LC_MESSAGES": ""})
        self.addCleanup(calculator.kill)
        return calculator.start()

    def tool_tip_shown(self, calculator):
        """The text of the tooltip window on the accessibility bus, or None."""
        application = calculator._application
        for index in range(application.childCount):
            child = application.getChildAtIndex(index)
            if child is not None and child.getRoleName() == "tool tip":
                return child.name
        return None

    def rightmost(self, calculator, name):
        """The extents of the right-most shown control named name: the two
        strips of a page share their name, as both show the other page."""
        found = []
        pending = [calculator._application]
        while pending:
            node = pending.pop(0)
            pending.extend(child for child in node if child is not None)
            if node.name == name and node.getState().contains(pyatspi.STATE_SHOWING):
                box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                found.append((box.x, box.y, box.width, box.height))
        return max(found)

    def hover(self, calculator, name):
        """Rests the pointer on a control (the right-hand one of two with the
        name), with a small move there as a hand makes."""
        x, y, width, height = self.rightmost(calculator, name)
        for dx in (0, 2):
            harness.run_tool("xdotool", "mousemove", str(x + width // 2 + dx), str(y + height // 2))
            time.sleep(0.1)

    def test_descriptions_and_tooltips_in_the_language_of_the_locale(self):
        for lang, help_texts in HELP.items():
            with self.subTest(lang=lang):
                calculator = self.start(lang)
                for control, (_, description) in help_texts.items():
                    name = name_in(lang, control)
                    self.assertEqual(calculator.description(name), description, control)
                calculator.focus()
                for control in HOVERED:
                    name = name_in(lang, control)
                    if not calculator.is_showing(name):
                        continue
                    self.hover(calculator, name)
                    expected = help_texts[control][0]
                    wait_until(lambda: self.tool_tip_shown(calculator) == expected,
                               f"the tooltip {expected!r} over {control} under {lang} "
                               f"(shown: {self.tool_tip_shown(calculator)!r})")
                calculator.wait_for_caption("Quorvix")
                self.assertEqual(calculator.close_by_escape(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
