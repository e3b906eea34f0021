# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The running program under tight limits and in odd states: an address-space
limit (Qt's thread pools), a huge paste under a memory limit, standard
descriptors closed at start, the greatest scale factor, and a close that cannot
be carried out because the program is stuck. Each run works and closes with 0,
or ends by the signal, and never hangs. Limits are set in the child only."""

import contextlib
import os
import shlex
import signal
import subprocess
import tempfile
import time
import unittest

import pyatspi

import harness
import xlib
from harness import keycode_of, press_key, wait_until
from test_limits_start_up import LARGE_SCREEN, display_of_test, x_server

# The stuck close ends this long after the first signal; the check leaves
# margin for a loaded machine.
CLOSE_GRACE = 5.0
GRACE_MARGIN = 4.0
# A second signal ends the program at once: well before the grace runs out.
AT_ONCE = 2.0
# More Tab presses than the first page has focusable controls.
TAB_ROUND = 40

THREAD_FAILURE_LINE = "quorvix: cannot start a thread"


def launched(shell_line, environment=None):
    """A Calculator started by /bin/sh running shell_line, in which "$0" is
    the program; the shell execs it, so the process is the program's."""
    return harness.Calculator(arguments=["-c", shell_line, harness.binary_path()],
                              binary="/bin/sh", environment=environment)


def stderr_file(test):
    """The path of a file for the program's standard error, removed after
    the test."""
    handle = tempfile.NamedTemporaryFile(prefix="quorvix-stderr-", delete=False)
    handle.close()
    test.addCleanup(os.unlink, handle.name)
    return handle.name


def read(path):
    with open(path, encoding="utf-8", errors="replace") as stream:
        return stream.read()


class RunningUnderLimitsTest(unittest.TestCase):

    def start(self, calculator):
        self.addCleanup(calculator.kill)
        return calculator.start()

    def test_under_an_address_space_limit_the_window_works_and_sigterm_ends_it(self):
        # 150 MiB: Qt's pool threads, each reserving a stack as large as the
        # stack limit (8 MiB), could not all be made, and the first paint
        # waited for one for ever (how many the pool makes depends on the cores).
        errors = stderr_file(self)
        calculator = self.start(launched(f'ulimit -v 153600; exec "$0" 2>{shlex.quote(errors)}'))
        calculator.click_keys("数字4", "数字2")
        calculator.wait_for_text("编辑框1", "42")
        calculator.process.send_signal(signal.SIGTERM)
        self.assertEqual(calculator.wait_exit(), 0, read(errors))
        self.assertNotIn(THREAD_FAILURE_LINE, read(errors))
        self.assertNotIn("Thread creation error", read(errors))

    def test_a_huge_paste_under_a_memory_limit_is_refused(self):
        # A paste of ten million digits into the store 编辑框3 once ran out of
        # memory and aborted. The stores take no focus now and the shown boxes
        # are read-only, so wherever Tab puts the focus, the paste goes to the
        # window's Ctrl+V, which refuses a text that long, and the window
        # works on.
        errors = stderr_file(self)
        calculator = self.start(launched(f'ulimit -v 409600; exec "$0" 2>{shlex.quote(errors)}'))
        # Ten million digits on the clipboard, served by xclip.
        with tempfile.TemporaryFile() as digits:
            digits.write(b"7" * 10_000_000)
            digits.seek(0)
            subprocess.run(["xclip", "-selection", "clipboard", "-i"], stdin=digits, check=True,
                           timeout=harness.DEFAULT_TIMEOUT)
        calculator.focus()
        tab = keycode_of("Tab")
        for _ in range(TAB_ROUND):
            harness.press_with_control("v")
            press_key(tab)
        calculator.wait_for_caption("粘贴内容过长")
        self.assertEqual(calculator.text("编辑框1"), "0")
        calculator.click_keys("数字1", "数字2", "加号", "数字3", "数字0", "等号")
        calculator.wait_for_text("编辑框1", "42")
        for store in ("编辑框3", "组合框1"):
            self.assertFalse(calculator.control(store).getState().contains(pyatspi.STATE_FOCUSED))
        calculator.process.send_signal(signal.SIGTERM)
        self.assertEqual(calculator.wait_exit(), 0, read(errors))
        self.assertNotIn("quorvix: ", read(errors))

    def test_with_the_standard_descriptors_closed_the_window_runs_and_closes(self):
        # With font and Qt debug output on, a display socket that landed on
        # descriptor 1 or 2 would get log lines written into it.
        environment = {"FC_DEBUG": "1", "QT_LOGGING_RULES": "qt.qpa.*=true"}
        for run in range(4):
            with self.subTest(run=run):
                calculator = self.start(launched('exec "$0" <&- >&- 2>&-', environment))
                calculator.click_keys("数字7")
                calculator.wait_for_text("编辑框1", "7")
                self.assertEqual(calculator.close_by_escape(), 0)


class LargeScaleTest(unittest.TestCase):

    def test_at_the_greatest_scale_factor_sigterm_ends_the_program_in_time(self):
        # 8 gives a window of 1952 x 2224 pixels, on a screen that holds it; a
        # larger factor is refused at start, 1000 made one of 32767 x 32767
        # that took gigabytes and every core, and ignored SIGTERM.
        with x_server("-screen", "0", LARGE_SCREEN) as display, display_of_test(display):
            calculator = harness.Calculator(accessibility=False,
                                            environment={"DISPLAY": display,
                                                         "QT_SCALE_FACTOR": "8"})
            self.addCleanup(calculator.kill)
            calculator.start()
            asked = time.monotonic()
            calculator.process.send_signal(signal.SIGTERM)
            self.assertEqual(calculator.wait_exit(CLOSE_GRACE + GRACE_MARGIN), 0)
            self.assertLess(time.monotonic() - asked, CLOSE_GRACE)


class StuckCloseTest(unittest.TestCase):
    """A program that cannot carry out its close: the X server is held by
    another client, and the program is stuck in an event that waits on it.
    (Stuck only on its way out, once the event loop has ended, it ends with
    0 within the way out's 900 ms, as test_from_outside.py shows with a
    clipboard manager that never answers.)"""

    @contextlib.contextmanager
    def held_server(self, stuck_in_a_copy=False):
        """A running calculator while another client holds the X server.
        stuck_in_a_copy: the calculator is then sent Ctrl+C, whose handler
        waits for the server's answer about the clipboard: it is stuck in an
        event, the way a procedure that does not return would be."""
        calculator = harness.Calculator(accessibility=False)
        self.addCleanup(calculator.kill)
        calculator.start()
        calculator.focus()
        control, c = keycode_of("Control_L"), keycode_of("c")
        with xlib.Display() as display:
            display.grab_server()
            try:
                if stuck_in_a_copy:
                    for keycode, pressed in ((control, True), (c, True), (c, False),
                                             (control, False)):
                        display.send_key(keycode, pressed)
                    time.sleep(0.5)
                yield calculator
            finally:
                calculator.kill()
                display.ungrab_server()

    def test_a_stuck_close_ends_within_the_grace_by_the_signal(self):
        for number in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(signal=number.name), \
                    self.held_server(stuck_in_a_copy=True) as calculator:
                asked = time.monotonic()
                calculator.process.send_signal(number)
                code = calculator.wait_exit(CLOSE_GRACE + GRACE_MARGIN)
                self.assertEqual(code, -number)
                self.assertGreaterEqual(time.monotonic() - asked, CLOSE_GRACE - 0.5,
                                        "ended by the grace, not before it")

    def test_a_second_signal_ends_a_stuck_program_at_once(self):
        with self.held_server(stuck_in_a_copy=True) as calculator:
            calculator.process.send_signal(signal.SIGTERM)
            time.sleep(0.5)
            self.assertIsNone(calculator.process.poll(), "the first signal waits for the close")
            asked = time.monotonic()
            calculator.process.send_signal(signal.SIGINT)
            self.assertEqual(calculator.wait_exit(AT_ONCE), -signal.SIGINT)
            self.assertLess(time.monotonic() - asked, AT_ONCE)


if __name__ == "__main__":
    unittest.main(verbosity=2)
