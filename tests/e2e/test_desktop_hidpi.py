# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The window at twice the pixel density (QT_SCALE_FACTOR=2) on a real X
server: 488 x 556 device pixels, every control where the 1x window has it,
twice as large and drawn alike, the display text present, sharp and unclipped.

The 1x window is the reference: its screenshots and control rectangles are
taken once, and the 2x pictures are box-filtered down to 1x and compared with
them control by control. Positions for clicks at 2x come from that reference
too, so the test does not depend on the units in which the accessibility bus
reports extents under scaling.
"""

import os
import subprocess
import time
import unittest
from unittest import mock

import harness
from controls import PAGE_0, PAGE_1
from harness import CLIENT_HEIGHT, CLIENT_WIDTH

SCALE = 2

# Shown on both pages; 编辑框3 and 组合框1 lie outside the client area.
DISPLAY = ("分组框1", "编辑框1", "编辑框2", "编辑框4", "选择夹1")
PAGES = {0: DISPLAY + PAGE_0, 1: DISPLAY + PAGE_1}
PAGE_STRIP = {0: "按钮21", 1: "按钮20"}  # the strip that brings the page up from the other one

# A control at 2x, box-filtered to 1x, against the same control at 1x:
# - its frame, the band of FRAME pixels along its edges, differs by a mean
#   absolute luma (0-255) below MAX_FRAME_DIFFERENCE: drawn in proportion the
#   band stays below 2, while a key one or two logical pixels off its place
#   gives 8 and more;
# - its caption, the pixels darker than CAPTION_INK inside the frame band
#   (disabled captions included), covers the same box within CAPTION_SLACK
#   logical pixels on each side: the 2x text is rendered on its own, so its
#   strokes differ, but not its size or place.
FRAME = 3
MAX_FRAME_DIFFERENCE = 4.0
CAPTION_INK = 200
CAPTION_SLACK = 1.5
INK = 110  # luma below which a display pixel counts as text


class Picture:
    """A screenshot as luma values, row by row."""

    def __init__(self, width, height, luma):
        self.width, self.height, self.luma = width, height, luma

    def __eq__(self, other):
        return (self.width, self.height, self.luma) == (other.width, other.height, other.luma)

    def at(self, x, y):
        return self.luma[y * self.width + x]

    def clipped(self, rect):
        """rect = (x, y, width, height) cut to the picture: (x0, y0, x1, y1)."""
        x, y, width, height = rect
        return max(0, x), max(0, y), min(self.width, x + width), min(self.height, y + height)

    def box_filtered(self, factor):
        """The picture scaled down by an integer factor, each pixel the mean of its block."""
        width, height = self.width // factor, self.height // factor
        area = factor * factor
        luma = []
        for y in range(height):
            for x in range(width):
                total = 0
                for dy in range(factor):
                    row = (y * factor + dy) * self.width + x * factor
                    total += sum(self.luma[row:row + factor])
                luma.append(total / area)
        return Picture(width, height, luma)

    def frame_difference(self, other, rect, band):
        """Mean absolute luma difference over the band pixels along the
        edges of rect, inside both pictures."""
        x0, y0, x1, y1 = self.clipped(rect)
        x1, y1 = min(x1, other.width), min(y1, other.height)
        total = count = 0
        for y in range(y0, y1):
            for x in range(x0, x1):
                if min(x - rect[0], y - rect[1], rect[0] + rect[2] - 1 - x,
                       rect[1] + rect[3] - 1 - y) < band:
                    total += abs(self.at(x, y) - other.at(x, y))
                    count += 1
        return total / max(1, count)

    def ink_box(self, rect, ink=INK):
        """(x0, y0, x1, y1) around the pixels darker than ink inside rect, or None."""
        x0, y0, x1, y1 = self.clipped(rect)
        ink = [(x, y) for y in range(y0, y1) for x in range(x0, x1) if self.at(x, y) < ink]
        if not ink:
            return None
        xs, ys = [x for x, _ in ink], [y for _, y in ink]
        return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def capture_window(window):
    """A screenshot of an X window's client area (ImageMagick's import)."""
    output = subprocess.run(["import", "-window", str(window), "-depth", "8", "ppm:-"],
                            capture_output=True, check=True, timeout=harness.DEFAULT_TIMEOUT).stdout
    magic, width, height, _maximum, pixels = output.split(maxsplit=4)
    if magic != b"P6":
        raise harness.HarnessError(f"import gave a {magic!r} picture, not a binary PPM")
    width, height = int(width), int(height)
    pixels = pixels[:width * height * 3]
    luma = [(pixels[i] * 299 + pixels[i + 1] * 587 + pixels[i + 2] * 114) // 1000
            for i in range(0, len(pixels), 3)]
    return Picture(width, height, luma)


def settled_capture(window, timeout=harness.DEFAULT_TIMEOUT):
    """A screenshot once two in a row are the same: the window has finished painting."""
    deadline = time.monotonic() + timeout
    previous = capture_window(window)
    while True:
        time.sleep(0.1)
        current = capture_window(window)
        if current == previous:
            return current
        if time.monotonic() >= deadline:
            raise harness.HarnessError("the window kept changing for "
                                       f"{timeout:.0f} s; no settled picture")
        previous = current


def pointer_away():
    """Moves the pointer off every key, so that no key is drawn hovered."""
    harness.run_tool("xdotool", "mousemove", "0", "0")


def start_at_scale(scale, add_cleanup):
    """A calculator started with QT_SCALE_FACTOR=scale; add_cleanup (a test's
    addCleanup or addClassCleanup) gets the kill that ends it."""
    with mock.patch.dict(os.environ, {"QT_SCALE_FACTOR": str(scale)}):
        calculator = harness.Calculator()
        add_cleanup(calculator.kill)
        calculator.start()
    return calculator


def client_rect(calculator, name, origin):
    """The control's rectangle relative to the client area, in the units of
    the accessibility bus at 1x (device pixels)."""
    x, y, width, height = calculator.extents(name)
    return x - origin[0], y - origin[1], width, height


class Reference:
    """What the 1x window shows: per page a settled picture and every shown
    control's client rectangle, and the display after typing "12"."""

    def __init__(self, add_cleanup):
        calculator = start_at_scale(1, add_cleanup)
        geometry = calculator.geometry()
        origin = geometry["x"], geometry["y"]
        self.pictures, self.rects = {}, {}
        for page in (1, 0):  # page 0 comes up last, ready for the typing below
            calculator.click(PAGE_STRIP[page])
            calculator.wait_for_state(PAGE_1[0] if page == 1 else PAGE_0[0], showing=True)
            pointer_away()
            self.pictures[page] = settled_capture(calculator.window)
            for name in PAGES[page]:
                self.rects[name] = client_rect(calculator, name, origin)
        calculator.click_keys("数字1", "数字2")
        calculator.wait_for_text("编辑框1", "12")
        pointer_away()
        self.typed = settled_capture(calculator.window)
        calculator.kill()


class HighDpiTest(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.reference = Reference(cls.addClassCleanup)

    def setUp(self):
        self.calculator = start_at_scale(SCALE, self.addCleanup)
        geometry = self.calculator.geometry()
        self.origin = geometry["x"], geometry["y"]

    def click(self, name):
        """A real click at the centre of the control, in device pixels."""
        x, y, width, height = self.reference.rects[name]
        self.calculator.click_at(self.origin[0] + (x + width // 2) * SCALE,
                                 self.origin[1] + (y + height // 2) * SCALE)

    def show_page(self, page):
        self.click(PAGE_STRIP[page])
        self.calculator.wait_for_state(PAGE_1[0] if page == 1 else PAGE_0[0], showing=True)
        pointer_away()
        return settled_capture(self.calculator.window)

    def test_window_is_twice_its_logical_size_in_device_pixels(self):
        geometry = self.calculator.geometry()
        width, height = CLIENT_WIDTH * SCALE, CLIENT_HEIGHT * SCALE
        screen_width, screen_height = harness.screen_size()
        self.assertEqual((geometry["width"], geometry["height"]), (width, height), geometry)
        self.assertEqual((geometry["x"], geometry["y"]),
                         ((screen_width - width) // 2, (screen_height - height) // 2),
                         f"not centred on a {screen_width} x {screen_height} screen: {geometry}")
        self.assertEqual(self.calculator.size_hints(), ((width, height), (width, height)),
                         "a window manager is told the one size, in device pixels")

    def test_every_control_is_drawn_in_proportion_on_both_pages(self):
        for page in (1, 0):
            picture = self.show_page(page)
            self.assertEqual((picture.width, picture.height),
                             (CLIENT_WIDTH * SCALE, CLIENT_HEIGHT * SCALE))
            reference = self.reference.pictures[page]
            scaled_down = picture.box_filtered(SCALE)
            for name in PAGES[page]:
                with self.subTest(page=page, control=name):
                    rect = self.reference.rects[name]
                    difference = reference.frame_difference(scaled_down, rect, FRAME)
                    self.assertLess(difference, MAX_FRAME_DIFFERENCE,
                                    f"the frame of {name} at {rect} differs from 1x by {difference:.1f}")
                    x, y, width, height = rect
                    inside = (x + FRAME, y + FRAME, width - 2 * FRAME, height - 2 * FRAME)
                    caption = reference.ink_box(inside, CAPTION_INK)
                    scaled_inside = tuple(value * SCALE for value in inside)
                    scaled_caption = picture.ink_box(scaled_inside, CAPTION_INK)
                    if caption is None:
                        self.assertIsNone(scaled_caption, f"{name} shows something only at 2x")
                        continue
                    self.assertIsNotNone(scaled_caption, f"{name} lost its caption at 2x")
                    scaled_caption = tuple(value / SCALE for value in scaled_caption)
                    for edge, at_1x, at_2x in zip(("left", "top", "right", "bottom"),
                                                  caption, scaled_caption):
                        self.assertLessEqual(abs(at_1x - at_2x), CAPTION_SLACK,
                                             f"caption of {name}: {edge} edge at {at_2x} at 2x, "
                                             f"{at_1x} at 1x")

    def test_display_text_is_present_sharp_and_unclipped(self):
        self.click("数字1")
        self.click("数字2")
        self.calculator.wait_for_text("编辑框1", "12")
        pointer_away()
        picture = settled_capture(self.calculator.window)
        x, y, width, height = self.reference.rects["编辑框1"]
        box = (x * SCALE, y * SCALE, width * SCALE, height * SCALE)
        ink = picture.ink_box(box)
        self.assertIsNotNone(ink, f"no text drawn in 编辑框1 at {box}")
        reference_ink = self.reference.typed.ink_box((x, y, width, height))
        self.assertIsNotNone(reference_ink, "no text in 编辑框1 of the 1x window")

        # Unclipped: the text keeps a margin to every edge of the box.
        left, top, right, bottom = ink
        self.assertGreater(left, box[0], f"text {ink} cut at the left of {box}")
        self.assertGreater(top, box[1], f"text {ink} cut at the top of {box}")
        self.assertLess(right, box[0] + box[2], f"text {ink} cut at the right of {box}")
        self.assertLess(bottom, box[1] + box[3], f"text {ink} cut at the bottom of {box}")
        # Right-aligned and twice as large as at 1x.
        self.assertLess(box[0] + box[2] - right, box[2] // 4, f"text {ink} not at the right of {box}")
        for axis, size, reference_size in (
                ("height", bottom - top, reference_ink[3] - reference_ink[1]),
                ("width", right - left, reference_ink[2] - reference_ink[0])):
            with self.subTest(axis=axis):
                self.assertAlmostEqual(size / reference_size, SCALE, delta=0.25,
                                       msg=f"text {axis} {size} at 2x, {reference_size} at 1x")

        # Sharp: drawn at device resolution, not a 1x picture with doubled
        # pixels. A doubled picture has every aligned 2 x 2 block of one
        # shade; glyph edges rendered at 2x cut through many blocks.
        blocks = uneven = 0
        for block_y in range(top - top % 2, bottom, 2):
            for block_x in range(left - left % 2, right, 2):
                shades = {picture.at(block_x + dx, block_y + dy) for dx in (0, 1) for dy in (0, 1)}
                if min(shades) < INK:
                    blocks += 1
                    uneven += len(shades) > 1
        self.assertGreater(uneven / blocks, 0.25,
                           f"only {uneven} of {blocks} text blocks show detail finer than 2 x 2")


if __name__ == "__main__":
    unittest.main(verbosity=2)
