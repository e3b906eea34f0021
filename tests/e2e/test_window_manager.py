# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The window under a window manager that frames it (openbox, started here
on the display of run_under_xvfb.sh): the framed window has the outer size,
centred on the screen; the client area is that size less the frame, and the
controls keep their client positions."""

import re
import subprocess
import time
import unittest

import harness
import xlib
from harness import CalculatorTestCase, run_tool, wait_until

OUTER = (244, 278)
# Client positions of a few controls from the layout, one per corner of the
# key page and the display: (left, top, width, height) in the client area.
CLIENT_RECTS = {
    "退格": (20, 62 + 8, 48, 32),
    "按钮20": (220, 62 + 8, 18, 176),
    "数字0": (20, 62 + 152, 100, 32),
    "加号": (176, 62 + 152, 40, 32),
    "编辑框1": (4, -3 + 24, 230, 40),
}


def frame_extents(window):
    """_NET_FRAME_EXTENTS of window as (left, right, top, bottom), or None."""
    text = run_tool("xprop", "-id", str(window), "_NET_FRAME_EXTENTS")
    match = re.search(r"= (\d+), (\d+), (\d+), (\d+)", text)
    return tuple(int(value) for value in match.groups()) if match else None


class FramedWindowTest(CalculatorTestCase):

    @classmethod
    def setUpClass(cls):
        cls.window_manager = subprocess.Popen(["openbox"], stdin=subprocess.DEVNULL,
                                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: "window id" in run_tool("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"),
                   "openbox to manage the screen")

    @classmethod
    def tearDownClass(cls):
        cls.window_manager.terminate()
        cls.window_manager.wait()

    def client_size_within(self, extents):
        left, right, top, bottom = extents
        return OUTER[0] - left - right, OUTER[1] - top - bottom

    def fitted(self):
        """(extents, geometry) once the client fits its frame, else None."""
        extents = frame_extents(self.calculator.window)
        if not extents or extents == (0, 0, 0, 0):
            return None
        geometry = self.calculator.geometry()
        if (geometry["width"], geometry["height"]) != self.client_size_within(extents):
            return None
        return extents, geometry

    def test_the_framed_window_has_the_outer_size_centred(self):
        extents, geometry = wait_until(self.fitted, "the client fitted to its frame")
        left, right, top, bottom = extents
        self.assertGreater(top, 0, "openbox draws a caption bar")
        frame = (geometry["x"] - left, geometry["y"] - top,
                 geometry["width"] + left + right, geometry["height"] + top + bottom)
        self.assertEqual(frame[2:], OUTER, f"frame {frame}, extents {extents}")
        screen_width, screen_height = harness.screen_size()
        self.assertEqual(frame[:2], ((screen_width - OUTER[0]) // 2, (screen_height - OUTER[1]) // 2),
                         f"the frame is not centred: {frame}")
        # The window manager is told the one size: the fitted client size.
        minimum, maximum = self.calculator.size_hints()
        self.assertEqual(minimum, (geometry["width"], geometry["height"]))
        self.assertEqual(maximum, minimum)

    def test_the_controls_keep_their_client_positions(self):
        _, geometry = wait_until(self.fitted, "the client fitted to its frame")
        for name, (left, top, width, height) in CLIENT_RECTS.items():
            with self.subTest(control=name):
                x, y, w, h = self.calculator.extents(name)
                self.assertEqual((x - geometry["x"], y - geometry["y"]), (left, top), name)
                if name != "编辑框1":  # its height is fitted to its font
                    self.assertEqual((w, h), (width, height), name)
                self.assertLessEqual(x + w, geometry["x"] + geometry["width"], f"{name} cut off")
                self.assertLessEqual(y + h, geometry["y"] + geometry["height"], f"{name} cut off")

    def test_the_frame_keeps_its_size_from_the_map_on(self):
        # openbox tells the frame before the map when asked: the window takes
        # its fitted size before it is first shown, with no jump after.
        self.calculator.kill()  # watched from its start instead
        with xlib.Display() as display:
            display.watch_maps()
            self.calculator = calculator = self.start_calculator()
            wait_until(self.fitted, "the client fitted to its frame")
            changes = display.top_level_changes(until=time.monotonic() + 0.5)
        with xlib.Display() as display:
            frames = [window for kind, window, _ in changes
                      if kind == "map" and display.window_of_pid_within(window, calculator.process.pid)]
        self.assertEqual(len(frames), 1, changes)
        mapped_at = changes.index(("map", frames[0], None))
        sizes = [geometry[2:] for kind, window, geometry in changes[mapped_at:]
                 if kind == "configure" and window == frames[0]]
        before = [geometry[2:] for kind, window, geometry in changes[:mapped_at]
                  if kind == "configure" and window == frames[0]]
        self.assertEqual(before[-1:], [OUTER], f"the frame's size at the map: {changes}")
        self.assertEqual(set(sizes) - {OUTER}, set(), f"the frame changed size after the map: {changes}")

    def test_a_computation_by_real_clicks_in_the_framed_window(self):
        wait_until(self.fitted, "the client fitted to its frame")
        self.calculator.click_keys("数字7", "加号", "数字5", "等号")
        self.calculator.wait_for_text("编辑框1", "12")


if __name__ == "__main__":
    unittest.main(verbosity=2)
