# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The window from outside: placement and size on a real X server, the start
state, keypad entry and page switching by real clicks, command-line arguments,
and the exit code after closing."""

import unittest

import pyatspi

import harness
from controls import PAGE_0, PAGE_1, sensitivity_in
from harness import CLIENT_HEIGHT, CLIENT_WIDTH, CalculatorTestCase
from test_desktop_hidpi import pointer_away, settled_capture
from test_keyboard import OtherWindow

# Base 10 at start: the letters and the key of the current base are greyed.
START_SENSITIVITY = sensitivity_in("10")


class WindowTest(CalculatorTestCase):

    def assertPageShown(self, page):
        shown, hidden = (PAGE_0, PAGE_1) if page == 0 else (PAGE_1, PAGE_0)
        for name in shown:
            self.calculator.wait_for_state(name, showing=True)
        for name in hidden:
            with self.subTest(control=name):
                self.assertFalse(self.calculator.is_showing(name), f"{name} shows on page {page}")

    def test_window_is_mapped_centred_with_its_fixed_size(self):
        geometry = self.calculator.geometry()
        screen_width, screen_height = harness.screen_size()
        self.assertEqual(geometry["map_state"], "IsViewable", geometry)
        self.assertEqual((geometry["width"], geometry["height"]), (CLIENT_WIDTH, CLIENT_HEIGHT),
                         f"client size on a {screen_width} x {screen_height} screen: {geometry}")
        self.assertEqual((geometry["x"], geometry["y"]),
                         ((screen_width - CLIENT_WIDTH) // 2, (screen_height - CLIENT_HEIGHT) // 2),
                         f"not centred on a {screen_width} x {screen_height} screen: {geometry}")
        # Not resizable: a window manager is told that the only size is this one.
        minimum, maximum = self.calculator.size_hints()
        self.assertEqual(minimum, (CLIENT_WIDTH, CLIENT_HEIGHT), "minimum size hint")
        self.assertEqual(maximum, (CLIENT_WIDTH, CLIENT_HEIGHT), "maximum size hint")

    def test_start_state_as_the_accessibility_bus_sees_it(self):
        self.assertTexts({"编辑框1": "0", "编辑框2": "0", "编辑框4": "", "编辑框3": "10"})
        self.assertEqual(self.calculator.caption(), "Quorvix")
        self.assertPageShown(0)
        self.assertSensitivity(START_SENSITIVITY)

    def test_every_key_lies_inside_the_window(self):
        geometry = self.calculator.geometry()
        self.calculator.click("按钮20")
        self.assertPageShown(1)
        for name in PAGE_1:
            x, y, width, height = self.calculator.extents(name)
            with self.subTest(control=name):
                self.assertGreaterEqual(x, geometry["x"], name)
                self.assertGreaterEqual(y, geometry["y"], name)
                self.assertLessEqual(x + width, geometry["x"] + geometry["width"], name)
                self.assertLessEqual(y + height, geometry["y"] + geometry["height"], name)

    def test_digit_clicks_append_to_the_display(self):
        self.calculator.click_keys("数字1", "数字2")
        self.calculator.wait_for_text("编辑框1", "12")
        self.calculator.click_keys("小数点", "数字0", "数字5")
        self.calculator.wait_for_text("编辑框1", "12.05")
        self.calculator.click("退格")
        self.calculator.wait_for_text("编辑框1", "12.0")

    def test_a_click_on_a_disabled_key_does_nothing(self):
        self.calculator.click("数字1")
        self.calculator.click("按钮20")
        self.calculator.click("字母A")
        # The next enabled key acts after whatever the click on 字母A did.
        self.calculator.click("按钮21")
        self.calculator.click("数字5")
        self.calculator.wait_for_text("编辑框1", "15")

    def test_page_buttons_switch_pages_and_keep_the_state(self):
        self.calculator.click_keys("数字1", "数字2", "加号")
        self.assertTexts({"编辑框1": "0", "编辑框2": "12", "编辑框4": "+"})
        for button, page in (("按钮20", 1), ("按钮21", 0), ("按钮19", 1), ("按钮22", 0)):
            with self.subTest(button=button):
                self.calculator.click(button)
                self.assertPageShown(page)
                self.assertSensitivity(START_SENSITIVITY)
                self.assertTexts({"编辑框1": "0", "编辑框2": "12", "编辑框4": "+"})

    def test_the_operator_indicator_shows_the_whole_sign(self):
        calculator = self.calculator
        geometry = calculator.geometry()
        x, y, width, height = calculator.extents("编辑框4")
        x, y = x - geometry["x"], y - geometry["y"]
        for key, sign in (("加号", "+"), ("乘号", "×"), ("除号", "÷"), ("减号", "-")):
            with self.subTest(sign=sign):
                calculator.click(key)
                calculator.wait_for_text("编辑框4", sign)
                pointer_away()
                picture = settled_capture(calculator.window)
                # How much ink each column of the box holds.
                columns = [sum(255 - picture.at(column, row) for row in range(y, y + height))
                           for column in range(x, x + width)]
                inked = [index for index, amount in enumerate(columns) if amount > 60]
                self.assertTrue(inked, f"no sign drawn in 编辑框4: {columns}")
                profile = columns[inked[0]:inked[-1] + 1]
                self.assertLess(inked[-1], width - 1, f"the sign reaches the right edge: {columns}")
                # The four signs are symmetric: a sign cut on one side is not.
                asymmetry = sum(abs(a - b) for a, b in zip(profile, reversed(profile)))
                self.assertLess(asymmetry, 0.3 * sum(profile), f"the sign is cut: {columns}")

    def test_a_selection_shows_only_while_its_box_has_the_focus(self):
        calculator = self.calculator
        calculator.click_keys("数字1", "数字2")
        calculator.wait_for_text("编辑框1", "12")
        calculator.focus()
        pointer_away()
        geometry = calculator.geometry()
        x, y, width, height = calculator.extents("编辑框1")
        box = (x - geometry["x"], y - geometry["y"], width, height)

        def box_picture():
            picture = settled_capture(calculator.window)
            x0, y0, x1, y1 = picture.clipped(box)
            return [picture.at(px, py) for py in range(y0, y1) for px in range(x0, x1)]

        def wait_for_state(name, state, present):
            harness.wait_until(
                lambda: calculator.control(name).getState().contains(state) == present,
                f"{name} to be {'' if present else 'not '}{pyatspi.stateToString(state)}")

        unselected = box_picture()
        for _ in range(60):
            if calculator.control("编辑框1").getState().contains(pyatspi.STATE_FOCUSED):
                break
            harness.press_key(harness.keycode_of("Tab"))
        wait_for_state("编辑框1", pyatspi.STATE_FOCUSED, True)
        control = harness.keycode_of("Control_L")
        harness.key_down(control)
        harness.press_key(harness.keycode_of("a"))
        harness.key_up(control)
        harness.wait_until(lambda: calculator.control("编辑框1").queryText().getNSelections() == 1,
                           "a selection in 编辑框1")
        def changed_pixels(picture):
            return sum(before != after for before, after in zip(unselected, picture))

        self.assertGreater(changed_pixels(box_picture()), 0,
                           "the selection is not drawn with the focus")

        other = OtherWindow()
        self.addCleanup(other.close)
        other.focus()
        wait_for_state("Quorvix", pyatspi.STATE_ACTIVE, False)
        self.assertEqual(calculator.control("编辑框1").queryText().getNSelections(), 1)
        self.assertEqual(changed_pixels(box_picture()), 0,
                         "the selection shows while another window is active")

    def test_escape_ends_the_program_with_exit_code_0(self):
        self.assertEqual(self.calculator.close_by_escape(), 0)

    def test_escape_in_the_middle_of_an_entry_ends_with_exit_code_0(self):
        self.calculator.click_keys("数字1", "加号", "数字2")
        self.calculator.wait_for_text("编辑框1", "2")
        self.calculator.click("数字3")  # still pausing when Escape arrives
        self.assertEqual(self.calculator.close_by_escape(), 0)

    def test_the_close_box_ends_the_program_with_exit_code_0(self):
        self.calculator.click_keys("数字7", "乘号")
        self.calculator.wait_for_text("编辑框4", "×")
        self.assertEqual(self.calculator.close_by_close_box(), 0)


class ArgumentsTest(CalculatorTestCase):
    # Qt's own options among them: handed to Qt, "-platform offscreen" would
    # keep the window off the X display.
    arguments = ("-style", "fusion", "-platform", "offscreen", "--foo", "1")

    def test_command_line_arguments_have_no_effect(self):
        geometry = self.calculator.geometry()
        screen_width, screen_height = harness.screen_size()
        self.assertEqual(geometry["map_state"], "IsViewable", geometry)
        self.assertEqual(
            (geometry["x"], geometry["y"], geometry["width"], geometry["height"]),
            ((screen_width - CLIENT_WIDTH) // 2, (screen_height - CLIENT_HEIGHT) // 2,
             CLIENT_WIDTH, CLIENT_HEIGHT), geometry)
        self.assertTexts({"编辑框1": "0", "编辑框2": "0", "编辑框3": "10"})
        self.calculator.click("数字7")
        self.calculator.wait_for_text("编辑框1", "7")
        self.assertEqual(self.calculator.close_by_escape(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
