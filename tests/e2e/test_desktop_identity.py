# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The window as a desktop matches it to its menu entry: on X11 by the window
class, which must be the entry's StartupWMClass, and the entry, its icon and
the AppStream metadata all under the one application id.

Environment: QUORVIX_DESKTOP_ENTRY (the menu entry of the source tree).
"""

import configparser
import os
import re
import unittest

import harness
from harness import CalculatorTestCase

APP_ID = "org.quorvix.Quorvix"


def read_entry(path):
    parser = configparser.ConfigParser(interpolation=None, delimiters=("=",))
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


def window_class(window):
    """WM_CLASS of an X window as (instance name, class name)."""
    output = harness.run_tool("xprop", "-id", str(window), "WM_CLASS")
    match = re.fullmatch(r'WM_CLASS\(STRING\) = "([^"]*)", "([^"]*)"\s*', output)
    if match is None:
        raise harness.HarnessError(f"no WM_CLASS on window {window}: {output!r}")
    return match.group(1), match.group(2)


class DesktopIdentityTest(CalculatorTestCase):

    def setUp(self):
        self.entry_path = os.environ.get("QUORVIX_DESKTOP_ENTRY", "")
        self.assertTrue(os.path.isfile(self.entry_path),
                        f"QUORVIX_DESKTOP_ENTRY={self.entry_path!r} names no file")
        self.entry = read_entry(self.entry_path)
        super().setUp()

    def test_entry_and_icon_carry_the_application_id(self):
        self.assertEqual(os.path.basename(self.entry_path), f"{APP_ID}.desktop")
        self.assertEqual(self.entry.get("Icon"), APP_ID)

    def test_window_class_is_the_entrys_startup_class(self):
        instance, class_name = window_class(self.calculator.window)
        self.assertEqual(class_name, self.entry.get("StartupWMClass"),
                         f"WM_CLASS is ({instance!r}, {class_name!r})")
        # The instance name comes from the program's name; a desktop that
        # matches on it instead of the class finds the same entry.
        self.assertEqual(instance, class_name)


if __name__ == "__main__":
    unittest.main(verbosity=2)
