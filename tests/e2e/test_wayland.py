# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program with Qt's Wayland platform plugin on Weston.

Run by run_under_weston.sh, on either backend:
- headless: Weston has no seat, so no pointer, keyboard or touch reaches any
  client, no window is ever activated and no close request can be made. The
  window is checked through Weston's scene graph, protocol stream and
  screenshots, and the keys are invoked over the accessibility bus.
- x11 (nested in the X display of run_under_xvfb.sh): Weston takes the X
  pointer and keyboard, so real clicks and key strokes reach the program as
  Wayland input; the close box of the decoration is clicked for real, and the
  main keyboard is typed on with explicit hold and gap times (there is no
  server-side key state to ask on Wayland: the repeat delay and the press
  count keep each press to one digit). Keys and clicks at given times run in
  the order they came, as on X.
"""

import glob
import os
import re
import subprocess
import tempfile
import time
import unittest

import harness
import wayland
from harness import keycode_of, press_key, wait_until
from typist import Typist
from wayland import DECORATION, WaylandCalculator

# The client inside the decoration: 244 x 278 less the decoration would cut
# the key pages off (they need 240 x 247), so the window grows to keep them
# whole.
CLIENT_WIDTH, CLIENT_HEIGHT = 240, 247

# Qt's decoration: buttons 18 pixels square, centred in the title bar, the
# close button 8 pixels from the right edge, then 5 pixels between buttons.
BUTTON = 18
TITLE_Y = (DECORATION[1] - BUTTON) // 2


def title_button(frame_width, index):
    """(x, y, width, height) in the frame of the index-th title-bar button from
    the right: 0 close, 1 where a maximize button goes, 2 minimize."""
    x = frame_width - 8 - BUTTON * (index + 1) - 5 * index
    return x, TITLE_Y, BUTTON, BUTTON


class WaylandTestCase(unittest.TestCase):

    def setUp(self):
        self.protocol = wayland.ProtocolLog()
        self.addCleanup(self.protocol.close)
        self.calculator = WaylandCalculator()
        self.addCleanup(self.calculator.kill)
        self.calculator.start()

    def compute_42(self, act):
        """1 2 + 3 0 = by act(name), then the result in base 16."""
        calculator = self.calculator
        for name in ("数字1", "数字2", "加号", "数字3", "数字0", "等号"):
            act(name)
        calculator.wait_for_text("编辑框1", "42")
        self.assertEqual(calculator.text("编辑框2"), "12")
        self.assertEqual(calculator.text("编辑框4"), "+")
        act("按钮20")
        calculator.wait_for_state("十六进制", showing=True)
        act("十六进制")
        calculator.wait_for_text("编辑框1", "2A")
        self.assertEqual(calculator.text("编辑框3"), "16")


@unittest.skipUnless(wayland.backend() == "headless", "for Weston's headless backend")
class HeadlessTest(WaylandTestCase):

    def test_the_window_maps_at_its_fixed_size(self):
        view = self.calculator.view
        self.assertEqual(view["title"], "Quorvix")
        x, y, width, height = view["frame"]
        # The client paints its area opaque: exactly the fitted client size,
        # inside Qt's decoration.
        self.assertEqual(view["opaque"], (x + DECORATION[0], y + DECORATION[1],
                                          CLIENT_WIDTH, CLIENT_HEIGHT), view)
        self.assertEqual((width, height), (CLIENT_WIDTH + DECORATION[0] + DECORATION[2],
                                           CLIENT_HEIGHT + DECORATION[1] + DECORATION[3]))
        self.assertEqual(self.calculator.caption(), "Quorvix")
        frame = self.calculator._frame().queryComponent().getExtents(0)
        self.assertEqual((frame.width, frame.height), (CLIENT_WIDTH, CLIENT_HEIGHT))
        # The compositor is told the size cannot change: minimum = maximum.
        sizes = {kind: self.protocol.wait_for(rf"xdg_toplevel@\d+\.set_{kind}_size\((\d+), (\d+)\)",
                                              f"set_{kind}_size").groups()
                 for kind in ("min", "max")}
        self.assertEqual(sizes["min"], sizes["max"])
        self.assertNotEqual(sizes["max"], ("0", "0"))

    def test_the_app_id_names_the_menu_entry(self):
        entries = glob.glob(os.path.join(os.environ["QUORVIX_SOURCE_DIR"], "packaging", "**",
                                         "*.desktop"), recursive=True)
        self.assertEqual(len(entries), 1, entries)
        entry = os.path.basename(entries[0])[:-len(".desktop")]
        app_id = self.protocol.wait_for(r'xdg_toplevel@\d+\.set_app_id\("([^"]*)"\)', "set_app_id")
        self.assertEqual(app_id.group(1), entry)
        self.assertEqual(self.calculator.view["app_id"], entry)

    def decoration_darkness(self, index):
        """How dark the index-th title-bar button's square is (0 black, 1 white)."""
        with tempfile.TemporaryDirectory() as directory:
            picture = wayland.screenshot(directory)
            x, y, width, _ = self.calculator.view["frame"]
            bx, by, bw, bh = title_button(width, index)
            return wayland.darkest(picture, (x + bx, y + by, bw, bh))

    def test_the_decoration_draws_close_and_minimize_buttons(self):
        # What the check below looks for, where it must be found.
        for index, what in ((0, "close"), (2, "minimize")):
            with self.subTest(button=what):
                self.assertLess(self.decoration_darkness(index), 0.85, f"no {what} button drawn")

    # Qt 6.4's decoration draws a maximize button whatever the window's flags
    # and size limits say, and offers no way to leave it out; the window
    # takes a click on it back (see NestedTest).
    @unittest.expectedFailure
    def test_the_decoration_has_no_maximize_button(self):
        self.assertGreater(self.decoration_darkness(1), 0.85, "a maximize button is drawn")

    def test_a_computation_invoked_over_the_accessibility_bus(self):
        self.compute_42(self.calculator.invoke)

    def test_assistive_presses_count_once_each_in_the_order_sent(self):
        calculator = self.calculator
        # Sent without waiting for the answers: they come in while the first
        # digit pauses, and during backspace's wait.
        for name in ("数字1", "数字1", "数字1", "退格", "数字2", "数字3"):
            calculator.assistive_press(name)
        calculator.wait_for_text("编辑框1", "1123")
        time.sleep(1.0)
        self.assertEqual(calculator.text("编辑框1"), "1123")


@unittest.skipUnless(wayland.backend() == "x11", "for Weston nested in an X display")
class NestedTest(WaylandTestCase):

    def setUp(self):
        super().setUp()
        # Weston follows the X pointer from when it enters its window; a
        # pointer that sat inside from the start may never have entered.
        harness.run_tool("xdotool", "mousemove", "0", "0", "mousemove", str(harness.screen_size()[0] - 1),
                         str(harness.screen_size()[1] - 1))

    def test_a_computation_by_real_clicks(self):
        self.compute_42(self.calculator.click)

    def test_backspace_is_polled_from_wayland_key_events(self):
        self.calculator.click_keys("数字1", "数字2")
        self.calculator.wait_for_text("编辑框1", "12")
        press_key(keycode_of("BackSpace"))
        self.calculator.wait_for_text("编辑框1", "1")

    def focus_window(self):
        """The keyboard focus to the window, by a click in it."""
        self.calculator.click("编辑框1")

    def settled(self):
        """The display once every key and click sent has been worked off."""
        time.sleep(1.0)
        return self.calculator.text("编辑框1")

    def test_typing_on_the_main_keyboard_enters_each_press_once_in_order(self):
        calculator = self.calculator
        self.focus_window()
        settled = self.settled
        with Typist() as typist:
            # (characters, hold, gap, display): a fast burst, deliberate
            # presses, a chained computation.
            for characters, hold, gap, display in (
                    ("98765554", 0.03, 0.03, "98765554"),
                    ("+213", 0.3, 0.1, "213"),
                    ("+12+3=*2=", 0.04, 0.06, "30")):
                with self.subTest(keys=characters, hold=hold):
                    typist.text(characters, hold, gap)
                    self.assertEqual(settled(), display)
            with self.subTest(keys="5 held for 2 s"):
                typist.text("+", 0.03, 0.03)
                typist.stroke(typist.character_key("5")[0], 2.0, 0)
                held = settled()
                self.assertEqual(held, "5" * len(held), "only fives")
                self.assertIn(len(held), range(6, 10), held)
            with self.subTest(keys="the first key after a rest"):
                before = calculator.text("编辑框1")
                started = time.monotonic()
                typist.text("7", 0.03, 0)
                wait_until(lambda: calculator.text("编辑框1") != before, "the 7 to show")
                self.assertLess(time.monotonic() - started, 0.6)
                self.assertEqual(settled(), before + "7")

    def test_keys_and_clicks_run_once_each_in_the_order_they_came(self):
        calculator = self.calculator
        self.focus_window()
        settled = self.settled
        with Typist() as typist:
            def clear():
                typist.keys(["Delete"], 0.03, 0)
                calculator.wait_for_text("编辑框1", "0")

            with self.subTest(keys="12<34<56<78 at 60 ms a key"):
                clear()
                keys = ["BackSpace" if key == "<" else key for key in "12<34<56<78"]
                typist.play(typist.key_strokes(keys, 0.06, 0.03))
                self.assertEqual(settled(), "13578")
            with self.subTest(clicks="退格 3 4, 20 ms apart, on 12"):
                clear()
                typist.text("12", 0.03, 0.12)
                calculator.wait_for_text("编辑框1", "12")
                typist.play([(index * 0.02, "click", calculator.centre(name))
                             for index, name in enumerate(("退格", "数字3", "数字4"))])
                self.assertEqual(settled(), "134")
            with self.subTest(keys="F5 and Delete"):
                typist.keys(["F5"], 0.03, 0)
                calculator.wait_for_text("编辑框1", "86")
                self.assertEqual(calculator.text("编辑框3"), "16")
                typist.keys(["F6", "Delete"], 0.03, 0.05)
                self.assertEqual(settled(), "0")
                self.assertEqual(calculator.text("编辑框3"), "10")

    def test_the_close_box_ends_the_program_with_0(self):
        _, _, width, _ = self.calculator.view["frame"]
        x, y, size, _ = title_button(width, 0)
        self.calculator.click_frame(x + size // 2, y + size // 2)
        self.assertEqual(self.calculator.wait_exit(), 0)

    def test_escape_ends_the_program_with_0(self):
        self.focus_window()
        press_key(keycode_of("Escape"))
        self.assertEqual(self.calculator.wait_exit(), 0)

    def test_the_maximize_button_leaves_the_window_at_its_size(self):
        calculator = self.calculator
        frame = calculator.view["frame"]
        x, y, size, _ = title_button(frame[2], 1)
        calculator.click_frame(x + size // 2, y + size // 2)
        # Weston maximizes the window for a frame; the window asks back for
        # its normal state and size, and fixes its size again.
        self.protocol.wait_for(r"xdg_toplevel@\d+\.set_maximized\(\)", "the maximize request")
        self.protocol.wait_for(r"xdg_toplevel@\d+\.unset_maximized\(\)", "the request taken back")
        wait_until(lambda: calculator.process.poll() is not None
                   or wayland.toplevel_view(calculator.process.pid)["frame"] == frame,
                   f"the window back at {frame}")
        self.assertIsNone(calculator.process.poll(), "the program ended")
        last_max = re.findall(r"xdg_toplevel@\d+\.set_max_size\((\d+), (\d+)\)",
                              self.protocol.text())[-1]
        self.assertEqual(last_max, (str(CLIENT_WIDTH), str(CLIENT_HEIGHT)), "the size is not fixed again")
        calculator.click("数字7")
        calculator.wait_for_text("编辑框1", "7")

if __name__ == "__main__":
    unittest.main(verbosity=2)
