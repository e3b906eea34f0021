# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What start-up leaves for later, read from outside in the process's memory
map: nothing the window shows at start in the C locale needs the GBK tables
of the conversion library, so its data stays unread until the first text
beyond ASCII comes (here the refusal caption "存在小数点")."""

import unittest

from harness import CalculatorTestCase

KIB = 1024


def resident_kib(pid, library):
    """The resident KiB of every mapping of the process whose file name
    holds library."""
    total, in_library = 0, False
    with open(f"/proc/{pid}/smaps", encoding="utf-8", errors="replace") as smaps:
        for line in smaps:
            fields = line.split()
            if "-" in fields[0] and len(fields) >= 5 and ":" in fields[3]:
                in_library = len(fields) >= 6 and library in fields[5]
            elif fields[0] == "Rss:" and in_library:
                total += int(fields[1])
    return total


class StartUpFootprintTest(CalculatorTestCase):

    def test_the_gbk_tables_are_read_first_for_the_first_text_beyond_ascii(self):
        calculator = self.calculator
        pid = calculator.process.pid
        calculator.wait_for_caption("Quorvix")
        at_start = resident_kib(pid, "libicudata")
        calculator.click_keys("数字1", "小数点", "数字5", "按钮20")
        calculator.wait_for_text("编辑框1", "1.5")
        # Only ASCII so far: the display, the captions of both pages.
        self.assertEqual(resident_kib(pid, "libicudata"), at_start,
                         "ASCII texts read the conversion tables")
        calculator.click("十六进制")
        calculator.wait_for_caption("存在小数点")
        after = resident_kib(pid, "libicudata")
        # The GBK converter's tables are some hundreds of KiB; the loader's
        # own pages of the library are a few.
        self.assertGreater(after - at_start, 128,
                           f"the conversion data: {at_start} KiB resident at start, "
                           f"{after} KiB once the caption needed it")


if __name__ == "__main__":
    unittest.main(verbosity=2)
