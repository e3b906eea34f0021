# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program driven from outside its process in ways a user rarely is: a
storm of clicks on backspace, the window forced to another size, signals, the
window destroyed by another client, a clipboard manager that never answers,
and start-ups that cannot reach a window system or a session bus."""

import os
import signal
import subprocess
import tempfile
import time
import unittest

import pyatspi

import harness
import xlib
from harness import CLIENT_HEIGHT, CLIENT_WIDTH, CalculatorTestCase

# All but the first come during a wait and wait in the window's input order.
STORM_CLICKS = 300
# Each click runs its whole wait of 100 ms, one after the other: 30 s.
STORM_TIMEOUT = 60.0
# The process ends this soon after its window closes, whatever is left to do;
# the check leaves margin for a loaded machine.
QUICK_END = 1.0
QUICK_END_MARGIN = 0.5


def picture(window, path):
    """A PNG of the window as the X server holds it."""
    harness.run_tool("import", "-window", str(window), "-strip", f"png:{path}")


def colours(path, width, height, x, y):
    """The number of distinct colours in a rectangle of a picture."""
    return int(harness.run_tool("convert", path, "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                                "-format", "%k", "info:"))


def same_pixels(first, second, width, height):
    """True when the top-left width x height of two pictures are alike."""
    crop = f"{width}x{height}+0+0"
    with tempfile.TemporaryDirectory() as scratch:
        a, b = os.path.join(scratch, "a.png"), os.path.join(scratch, "b.png")
        harness.run_tool("convert", first, "-crop", crop, "+repage", a)
        harness.run_tool("convert", second, "-crop", crop, "+repage", b)
        result = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True,
                                text=True, timeout=harness.DEFAULT_TIMEOUT)
    return result.stderr.strip() == "0"


def bus_daemons(display):
    """The pids of dbus-launch and dbus-daemon processes started for display
    (they carry it in their environment)."""
    found = set()
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                program = os.path.basename(cmdline.read().split(b"\0")[0])
            if program not in (b"dbus-launch", b"dbus-daemon"):
                continue
            with open(f"/proc/{entry}/environ", "rb") as environ:
                variables = environ.read().split(b"\0")
        except OSError:
            continue
        if f"DISPLAY={display}".encode() in variables:
            found.add(int(entry))
    return found


class ClickStormTest(CalculatorTestCase):

    def test_every_click_of_a_storm_on_backspace_runs_and_the_calculator_goes_on(self):
        calculator = self.calculator
        # One character more than clicks, so that the display shows whether
        # each click ran once. The display is read-only to assistive
        # technology too: a storm on 数字7 fills it, 100 ms a digit.
        x, y, width, height = calculator.extents("数字7")
        harness.run_tool("xdotool", "mousemove", str(x + width // 2), str(y + height // 2),
                         "click", "--repeat", str(STORM_CLICKS + 1), "--delay", "0", "1")
        calculator.wait_for_text("编辑框1", "7" * (STORM_CLICKS + 1), timeout=STORM_CLICKS * 0.1 + 30)
        x, y, width, height = calculator.extents("退格")
        started = time.monotonic()
        harness.run_tool("xdotool", "mousemove", str(x + width // 2), str(y + height // 2),
                         "click", "--repeat", str(STORM_CLICKS), "--delay", "0", "1")
        sent = time.monotonic() - started
        deadline = started + STORM_TIMEOUT
        while len(calculator.text("编辑框1")) > 1:
            code = calculator.process.poll()
            self.assertIsNone(code, f"the program ended with {code} during the storm")
            self.assertLess(time.monotonic(), deadline, "the storm did not run out")
            time.sleep(0.1)
        drained = time.monotonic() - started
        print(f"\n{STORM_CLICKS} clicks sent in {sent:.1f} s, all run after {drained:.1f} s")
        time.sleep(0.5)  # a click run twice or late would cut the last one
        self.assertEqual(calculator.text("编辑框1"), "7", "clicks lost or run twice")

        calculator.click("退格")
        calculator.wait_for_text("编辑框1", "")
        calculator.click_keys("数字1", "数字2", "加号", "数字3", "数字0", "等号")
        self.assertTexts({"编辑框1": "42", "编辑框2": "12", "编辑框4": "+"})
        time.sleep(0.5)
        self.assertEqual(calculator.text("编辑框1"), "42", "a backspace ran after equals")
        self.assertEqual(calculator.close_by_escape(), 0)


class ForcedResizeTest(CalculatorTestCase):

    def test_a_larger_window_shows_the_client_area_as_before_and_nothing_else(self):
        calculator = self.calculator
        window = calculator.window
        with tempfile.TemporaryDirectory() as scratch:
            before, after = os.path.join(scratch, "before.png"), os.path.join(scratch, "after.png")
            calculator.wait_for_text("编辑框1", "0")
            picture(window, before)
            extents_before = {name: calculator.extents(name) for name in ("数字7", "编辑框1")}
            # No window manager: nothing stops the resize.
            harness.run_tool("xdotool", "windowsize", "--sync", str(window), "1000", "1000")
            harness.wait_until(lambda: calculator.geometry()["width"] == 1000, "the new size")
            time.sleep(0.3)  # the repaint of the new area
            picture(window, after)
            self.assertTrue(same_pixels(before, after, CLIENT_WIDTH, CLIENT_HEIGHT),
                            "the client area changed")
            # Right of the client area (where the stores lie) and below it:
            # the window's face only.
            self.assertEqual(colours(after, 1000 - CLIENT_WIDTH, 1000, CLIENT_WIDTH, 0), 1,
                             "something shows right of the client area")
            self.assertEqual(colours(after, CLIENT_WIDTH, 1000 - CLIENT_HEIGHT, 0, CLIENT_HEIGHT), 1,
                             "something shows below the client area")
        for name, extents in extents_before.items():
            self.assertEqual(calculator.extents(name), extents, name)

        # The stores, now inside the window's area, are still out of the
        # keyboard's reach: Tab goes round without them.
        calculator.focus()
        tab = harness.keycode_of("Tab")
        reached = set()
        for _ in range(60):
            harness.press_key(tab)
            time.sleep(0.05)
            for name in ("编辑框3", "组合框1", "数字7"):
                if calculator.control(name).getState().contains(pyatspi.STATE_FOCUSED):
                    reached.add(name)
        self.assertEqual(reached, {"数字7"})


class EndedFromOutsideTest(unittest.TestCase):

    def start(self):
        calculator = harness.Calculator(accessibility=False)
        self.addCleanup(calculator.kill)
        return calculator.start()

    def test_sigterm_and_sigint_close_the_window_with_exit_code_0(self):
        for number in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(signal=number.name):
                calculator = self.start()
                calculator.process.send_signal(number)
                self.assertEqual(calculator.wait_exit(), 0)

    def test_sigint_reaches_the_program_whatever_the_runner_ignores(self):
        # As for a runner started as a shell's background job.
        previous = signal.signal(signal.SIGINT, signal.SIG_IGN)
        self.addCleanup(signal.signal, signal.SIGINT, previous)
        calculator = self.start()
        calculator.process.send_signal(signal.SIGINT)
        self.assertEqual(calculator.wait_exit(), 0)

    def test_a_signal_during_backspaces_wait_closes_after_it(self):
        calculator = self.start()
        x, y = calculator.geometry()["x"], calculator.geometry()["y"]
        # 退格 at client (20, 70), 48 x 32.
        calculator.click_at(x + 44, y + 86)
        calculator.process.send_signal(signal.SIGTERM)
        self.assertEqual(calculator.wait_exit(), 0)

    def test_the_window_destroyed_by_another_client_ends_the_program_with_0(self):
        calculator = self.start()
        harness.run_tool("xdotool", "windowclose", str(calculator.window))
        self.assertEqual(calculator.wait_exit(), 0)

    def test_the_process_ends_soon_after_its_window_even_with_a_silent_clipboard_manager(self):
        # After Ctrl+C the program owns the clipboard, and on the way out
        # offers it to the clipboard manager; one that never answers kept the
        # process 5 s after the window had gone.
        def close_box(calculator):
            with xlib.Display() as display:
                display.request_close(calculator.window)

        closes = (
            ("Escape", lambda calculator: harness.press_key(harness.keycode_of("Escape"))),
            ("the close box", close_box),
            ("SIGTERM", lambda calculator: calculator.process.send_signal(signal.SIGTERM)),
        )
        with xlib.Display() as manager:
            self.assertTrue(manager.own_selection("CLIPBOARD_MANAGER"))
            for name, close in closes:
                with self.subTest(close=name):
                    calculator = self.start()
                    calculator.focus()
                    harness.press_with_control("c")
                    harness.wait_until(lambda: subprocess.run(
                        ["xclip", "-selection", "clipboard", "-o"], capture_output=True,
                        text=True, timeout=harness.DEFAULT_TIMEOUT).stdout == "0",
                        "the display's 0 on the clipboard")
                    asked = time.monotonic()
                    close(calculator)
                    self.assertEqual(calculator.wait_exit(), 0)
                    took = time.monotonic() - asked
                    print(f"\n{name}: ended {took:.2f} s after the close")
                    self.assertLess(took, QUICK_END + QUICK_END_MARGIN)


class StartUpFailureTest(unittest.TestCase):

    def run_program(self, **changes):
        environment = dict(os.environ)
        for name, value in changes.items():
            if value is None:
                environment.pop(name, None)
            else:
                environment[name] = value
        return subprocess.run([harness.binary_path()], env=environment, capture_output=True,
                              text=True, timeout=harness.DEFAULT_TIMEOUT, stdin=subprocess.DEVNULL)

    def test_a_window_system_out_of_reach_is_one_line_and_exit_code_minus_1(self):
        cases = (
            ("no display", {"DISPLAY": None, "WAYLAND_DISPLAY": None, "QT_QPA_PLATFORM": None},
             "DISPLAY is not set"),
            ("a display with no server", {"DISPLAY": ":4711", "QT_QPA_PLATFORM": None},
             "cannot open the display :4711"),
            ("an unknown platform plugin", {"QT_QPA_PLATFORM": "bogus"}, "\"bogus\""),
        )
        for name, changes, what in cases:
            with self.subTest(name):
                result = self.run_program(**changes)
                self.assertEqual(result.returncode, 255, result.stderr)
                lines = result.stderr.splitlines()
                self.assertEqual(len(lines), 1, result.stderr)
                self.assertTrue(lines[0].startswith("quorvix: "), lines[0])
                self.assertIn(what, lines[0])
                self.assertRegex(lines[0], r"(set|unset) [A-Z_]+", "says how to fix it")

    def test_without_a_session_bus_no_bus_daemon_is_left_running(self):
        display = os.environ["DISPLAY"]
        before = bus_daemons(display)
        with tempfile.TemporaryDirectory() as runtime:
            os.chmod(runtime, 0o700)
            changes = {"DBUS_SESSION_BUS_ADDRESS": None, "XDG_RUNTIME_DIR": runtime}
            saved = {name: os.environ.get(name) for name in changes}
            for name, value in changes.items():
                if value is None:
                    os.environ.pop(name, None)
                else:
                    os.environ[name] = value
            try:
                calculator = harness.Calculator(accessibility=False)
                self.addCleanup(calculator.kill)
                calculator.start()
                time.sleep(1.0)  # Qt asks for the session bus soon after the start
                self.assertEqual(calculator.close_by_close_box(), 0)
            finally:
                for name, value in saved.items():
                    if value is None:
                        os.environ.pop(name, None)
                    else:
                        os.environ[name] = value
        time.sleep(0.5)
        left = bus_daemons(display) - before
        for pid in left:  # leave nothing behind, whatever the outcome
            try:
                os.kill(pid, signal.SIGTERM)
            except OSError:
                pass
        self.assertEqual(left, set(), "bus daemons left running")


if __name__ == "__main__":
    unittest.main(verbosity=2)
