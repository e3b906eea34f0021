# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The keyboard from outside: real X key events by keycode reach the calculator
keys at once; quick and double taps are not lost, held keys repeat once per
200 ms tick after the repeat delay, and keys typed while another window has
the focus never reach the display.

Keypad keys are sent by keycode with Num Lock switched on once for the whole
display: a tool that taps Num Lock around each keypad key flips it every other
time, and the release of a key then arrives as KP_End and the like.
"""

import ctypes
import ctypes.util
import re
import subprocess
import time
import unittest

import harness
import pyatspi
from harness import CalculatorTestCase, key_down, key_up, keycode_of, press_key, wait_until

TICK = 0.2
# Long enough for several ticks to pass: a key that was counted more than
# once, or stuck down, shows on the display within it.
SETTLE = 5 * TICK

_x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XQueryPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
MOD2_MASK = 1 << 4  # Num Lock in the server's default modifier map


def num_lock_is_on():
    """Whether the server's keyboard state has Num Lock set."""
    display = _x11.XOpenDisplay(None)
    if not display:
        raise harness.HarnessError("cannot open the X display")
    try:
        window = ctypes.c_ulong()
        position = ctypes.c_int()
        mask = ctypes.c_uint()
        _x11.XQueryPointer(display, _x11.XDefaultRootWindow(display), ctypes.byref(window),
                           ctypes.byref(window), ctypes.byref(position), ctypes.byref(position),
                           ctypes.byref(position), ctypes.byref(position), ctypes.byref(mask))
        return bool(mask.value & MOD2_MASK)
    finally:
        _x11.XCloseDisplay(display)


def setUpModule():
    if not num_lock_is_on():
        press_key(keycode_of("Num_Lock"))
    wait_until(num_lock_is_on, "Num Lock to be on")


def set_layout(layout, *options):
    """Gives the X server another keyboard layout (the program follows the
    server's keymap); Num Lock stays on."""
    harness.run_tool("setxkbmap", "-option", "", layout, *options)
    if not num_lock_is_on():
        press_key(keycode_of("Num_Lock"))
    wait_until(num_lock_is_on, "Num Lock to be on")


def keysym_of(keycode):
    """The keysym name that keycode types with Num Lock on (the second shift
    level of a keypad key)."""
    with harness.xlib.Display() as display:
        return display.keysym_of(keycode, level=1)


def tap(keysym):
    """Press and release at once: well inside one tick."""
    press_key(keycode_of(keysym))


class OtherWindow:
    """A window of another program that takes the keyboard focus."""

    TITLE = "quorvix-test-other-program"

    def __init__(self):
        self.process = subprocess.Popen(
            ["xmessage", "-title", self.TITLE, "-geometry", "200x60+0+0", "another program"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        output = harness.run_tool("xdotool", "search", "--sync", "--onlyvisible", "--name",
                                  f"^{self.TITLE}$")
        self.window = output.split()[0]

    def focus(self):
        harness.run_tool("xdotool", "windowfocus", "--sync", self.window)

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


class KeyboardTest(CalculatorTestCase):

    def setUp(self):
        super().setUp()
        self.calculator.focus()

    def type_steps(self, steps):
        """Taps each key and waits for the display it should give before the
        next, as a user watching the display would."""
        for keysym, display in steps:
            with self.subTest(key=keysym):
                tap(keysym)
                self.calculator.wait_for_text("编辑框1", display)

    def wait_for_display_matching(self, pattern):
        """Waits until the whole display matches pattern; returns it. A held
        key goes on adding digits, so an exact text could be passed between
        two looks."""
        def matching():
            display = self.calculator.text("编辑框1")
            return display if re.fullmatch(pattern, display) else None
        return wait_until(matching, f"the display to match {pattern!r}")

    def settled_display(self):
        """The display once the keys already sent have been worked off: the
        window may still be catching up with ticks and key events."""
        time.sleep(SETTLE)
        return self.calculator.text("编辑框1")

    def assertStaysUnchanged(self, expected):
        """The display reads expected and still does after several ticks."""
        self.calculator.wait_for_text("编辑框1", expected)
        time.sleep(SETTLE)
        self.assertEqual(self.calculator.text("编辑框1"), expected,
                         "the display changed with no key pressed")

    def test_keypad_computations_with_enter_and_backspace(self):
        cases = (
            ((("KP_1", "1"), ("KP_2", "12"), ("KP_Add", "0"), ("KP_3", "3"), ("KP_0", "30"),
              ("KP_Enter", "42"), ("Return", "54"), ("BackSpace", "5")),
             {"编辑框2": "12", "编辑框4": "+"}),
            ((("KP_7", "7"), ("KP_Divide", "0"), ("KP_2", "2"), ("Return", "3.5")),
             {"编辑框2": "7", "编辑框4": "÷"}),
            ((("KP_9", "9"), ("KP_Subtract", "0"), ("KP_4", "4"), ("KP_Enter", "5")),
             {"编辑框2": "9", "编辑框4": "-"}),
            ((("KP_6", "6"), ("KP_Multiply", "0"), ("KP_8", "8"), ("KP_Enter", "48")),
             {"编辑框2": "6", "编辑框4": "×"}),
            ((("KP_5", "5"), ("KP_Decimal", "5."), ("KP_0", "5.0"), ("BackSpace", "5."),
              ("BackSpace", "5"), ("BackSpace", "")),
             {"编辑框2": "0", "编辑框4": ""}),
        )
        for number, (steps, upper) in enumerate(cases):
            with self.subTest(keys=" ".join(keysym for keysym, _ in steps)):
                if number > 0:
                    self.calculator.kill()
                    self.calculator = self.start_calculator()
                    self.calculator.focus()
                self.type_steps(steps)
                self.assertTexts(upper)
                self.assertStaysUnchanged(steps[-1][1])

    def test_the_keypad_decimal_key_enters_a_point_on_every_layout(self):
        # The same physical key (KP_Delete with Num Lock off) types a point on
        # some layouts, a comma on others, or a plain character of the main
        # keyboard's kind.
        layouts = (("de", (), "KP_Separator"),
                   ("us", (), "KP_Decimal"),
                   ("de", ("-option", "kpdl:commaoss"), "comma"))
        self.addCleanup(set_layout, "us")
        for number, (layout, options, keysym) in enumerate(layouts):
            with self.subTest(layout=layout, options=options):
                if number > 0:
                    self.calculator.kill()
                    self.calculator = self.start_calculator()
                    self.calculator.focus()
                set_layout(layout, *options)
                decimal_key = keycode_of("KP_Delete")
                self.assertEqual(keysym_of(decimal_key), keysym)
                self.type_steps((("KP_1", "1"),))
                press_key(decimal_key)
                self.calculator.wait_for_text("编辑框1", "1.")
                self.type_steps((("KP_5", "1.5"),))
                self.assertStaysUnchanged("1.5")

    def test_keys_that_are_no_calculator_key_run_nothing(self):
        # Letters act only in base 16; F6 switches to base 10, the base already.
        tap("KP_9")
        self.calculator.wait_for_text("编辑框1", "9")
        for keysym in ("a", "f", "g", "semicolon", "Tab", "F1", "F6", "F9", "F12"):
            tap(keysym)
        self.assertStaysUnchanged("9")
        self.assertTexts({"编辑框2": "0", "编辑框4": "", "编辑框3": "10"})

    def test_a_quick_tap_counts_once_and_a_fast_double_tap_twice(self):
        tap("KP_7")
        self.assertStaysUnchanged("7")
        tap("KP_9")
        tap("KP_9")
        self.assertStaysUnchanged("799")
        tap("BackSpace")
        tap("BackSpace")
        self.assertStaysUnchanged("7")

    def test_a_held_key_runs_once_per_tick_until_released(self):
        keycode = keycode_of("KP_5")
        key_down(keycode)
        try:
            self.wait_for_display_matching(r"5{4,}")
        finally:
            key_up(keycode)
        held = self.settled_display()
        self.assertEqual(held, "5" * len(held), "only fives, one per tick")
        self.assertStaysUnchanged(held)

    def test_keys_typed_while_another_window_is_active_do_not_count(self):
        tap("KP_1")
        self.calculator.wait_for_text("编辑框1", "1")
        other = OtherWindow()
        self.addCleanup(other.close)

        other.focus()
        self.wait_active(False)
        for keysym in ("KP_2", "KP_3", "KP_Add", "KP_Enter", "Return", "BackSpace", "KP_Decimal"):
            tap(keysym)
        time.sleep(SETTLE)
        self.calculator.focus()
        self.wait_active(True)
        self.assertStaysUnchanged("1")
        self.assertTexts({"编辑框2": "0", "编辑框4": ""})

        # A key pressed here and released over there is not left down.
        keycode = keycode_of("KP_4")
        key_down(keycode)
        try:
            self.wait_for_display_matching(r"14+")
            other.focus()
            self.wait_active(False)
        finally:
            key_up(keycode)
        self.calculator.focus()
        self.wait_active(True)
        held = self.settled_display()
        self.assertRegex(held, r"^14+$")
        self.assertStaysUnchanged(held)

    def test_no_focused_control_keeps_a_key_from_the_calculator(self):
        calculator = self.calculator
        # Not "0", which a digit replaces.
        tap("KP_9")
        calculator.wait_for_text("编辑框1", "9")
        for name in ("数字7", "编辑框2", "按钮20", "编辑框1"):
            with self.subTest(focus=name):
                self.focus_by_tab(name)
                before = calculator.text("编辑框1")
                tap("KP_1")
                calculator.wait_for_text("编辑框1", before + "1")
                keycode = keycode_of("KP_2")
                key_down(keycode)
                try:
                    self.wait_for_display_matching(rf"{before}122+")
                finally:
                    key_up(keycode)
                held = self.settled_display()
                self.assertRegex(held, rf"^{before}1222*$")
                self.assertStaysUnchanged(held)
                self.assertTrue(self.has_focus(name), f"{name} lost the focus")

    def test_space_clicks_the_focused_key_and_enter_does_not(self):
        self.focus_by_tab("数字7")
        tap("Return")
        tap("KP_Enter")
        self.assertStaysUnchanged("0")
        tap("space")
        self.assertStaysUnchanged("7")
        self.focus_by_tab("数字8", backward=True)
        tap("space")
        self.assertStaysUnchanged("78")
        self.assertEqual(self.calculator.close_by_escape(), 0)

    def focused_controls(self):
        """The names of the controls that report the focused state."""
        calculator = self.calculator
        calculator._index_controls()
        return sorted(name for name, node in calculator._controls.items()
                      if node is not calculator._frame()
                      and node.getState().contains(pyatspi.STATE_FOCUSED))

    def test_a_key_disabled_with_the_focus_passes_it_on_in_the_tab_round(self):
        calculator = self.calculator
        calculator.click("按钮20")
        calculator.click("十六进制")
        calculator.wait_for_text("编辑框3", "16")
        calculator.wait_for_state("十六进制", sensitive=False)
        # 十进制 comes next in the Tab round, enabled again in base 16.
        wait_until(lambda: self.has_focus("十进制"), "十进制 to have the focus")
        self.assertEqual(self.focused_controls(), ["十进制"])
        # Space presses it: back to base 10, and the focus moves on again.
        tap("space")
        calculator.wait_for_text("编辑框3", "10")
        wait_until(lambda: self.has_focus("二进制"), "二进制 to have the focus")
        self.assertEqual(self.focused_controls(), ["二进制"])
        time.sleep(SETTLE)
        self.assertEqual(self.focused_controls(), ["二进制"])

    def test_shift_tab_goes_back_from_where_a_disabled_key_passed_the_focus(self):
        calculator = self.calculator
        calculator.click("按钮20")
        calculator.click("二进制")
        calculator.wait_for_text("编辑框3", "2")
        calculator.wait_for_state("二进制", sensitive=False)
        # In base 2 the letters are disabled: the right strip comes next.
        wait_until(lambda: self.has_focus("按钮22"), "按钮22 to have the focus")
        # 十进制 is the enabled key before it in the tab order.
        shift = keycode_of("Shift_L")
        key_down(shift)
        press_key(keycode_of("Tab"))
        key_up(shift)
        wait_until(lambda: self.has_focus("十进制"), "十进制 to have the focus")
        self.assertEqual(self.focused_controls(), ["十进制"])

    def test_a_key_hidden_by_a_page_switch_keeps_the_focus_across_activation(self):
        calculator = self.calculator
        self.focus_by_tab("按钮20")
        tap("space")
        calculator.wait_for_state("按钮20", showing=False)
        calculator.wait_for_state("八进制", showing=True)
        self.assertEqual(self.focused_controls(), ["按钮20"])
        other = OtherWindow()
        self.addCleanup(other.close)
        other.focus()
        self.wait_active(False)
        calculator.focus()
        self.wait_active(True)
        time.sleep(SETTLE)
        self.assertEqual(self.focused_controls(), ["按钮20"])
        # Tab then moves on to a shown control.
        press_key(keycode_of("Tab"))
        wait_until(lambda: not self.has_focus("按钮20"), "the focus to leave 按钮20")
        self.assertEqual(len(self.focused_controls()), 1)

    def wait_active(self, active):
        """Waits until the calculator itself sees its window as active or not
        (the X focus moves first; the program learns of it a little later)."""
        def seen():
            state = self.calculator.control("Quorvix").getState()
            return state.contains(pyatspi.STATE_ACTIVE) == active
        wait_until(seen, f"the calculator window to be {'active' if active else 'inactive'}")

    def has_focus(self, name):
        return self.calculator.control(name).getState().contains(pyatspi.STATE_FOCUSED)

    def focus_by_tab(self, name, backward=False):
        """Moves the focus with Tab (Shift+Tab backward) until name has it."""
        shift = keycode_of("Shift_L")
        for _ in range(60):
            if self.has_focus(name):
                return
            if backward:
                key_down(shift)
            press_key(keycode_of("Tab"))
            if backward:
                key_up(shift)
            time.sleep(0.02)
        self.fail(f"Tab never gave {name} the focus")


if __name__ == "__main__":
    unittest.main(verbosity=2)
