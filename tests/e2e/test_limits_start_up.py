# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Start-ups under limits and in environments the program cannot work in:
too few file descriptors, too small a stack, too little address space, a
scale factor out of range, a platform plugin with no screen, a screen number
the server lacks, a screen too shallow, a server at its client limit. Each is
one line on standard error naming the cause and its fix, and exit code -1
(255); just inside each limit the window maps and Escape closes it with 0.

The limits are set in the child only (prlimit); the depth and client-limit
cases get X servers of their own."""

import contextlib
import ctypes
import os
import subprocess
import tempfile
import unittest

import harness

KIB = 1024
# The least values the program asks for, whatever the stack limit.
LEAST_OPEN_FILES = 32
LEAST_STACK_KIB = 256
LEAST_ADDRESS_SPACE_KIB = 143360


def prlimit(**limits):
    """prlimit's arguments that set the given limits (soft and hard) for the
    command after them."""
    return ["prlimit", *(f"--{name}={value}" for name, value in limits.items()), "--"]


@contextlib.contextmanager
def x_server(*options):
    """An Xvfb of its own on a free display with the given options; yields
    its DISPLAY and ends it afterwards."""
    with tempfile.TemporaryFile() as number:
        server = subprocess.Popen(["Xvfb", "-displayfd", str(number.fileno()), "-nolisten", "tcp",
                                   "-noreset", *options], pass_fds=(number.fileno(),),
                                  stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        try:
            def written():
                number.seek(0)
                text = number.read().decode()
                return text.strip() if text.endswith("\n") else None
            display = ":" + harness.wait_until(written, "Xvfb to give its display number")
            yield display
        finally:
            server.terminate()
            server.wait()


@contextlib.contextmanager
def display_of_test(display):
    """Points the harness's own X connections (window watch, keys) at display."""
    saved = os.environ["DISPLAY"]
    os.environ["DISPLAY"] = display
    try:
        yield
    finally:
        os.environ["DISPLAY"] = saved


class LimitsTestCase(unittest.TestCase):

    def refuse(self, command=(), what=(), **changes):
        """Runs the program (after command, e.g. prlimit's) with the
        environment changed (None unsets) and checks it ends with 255 and one
        line holding every text of what; gives the line."""
        environment = dict(os.environ)
        environment.pop("QT_QPA_PLATFORM", None)
        for name, value in changes.items():
            if value is None:
                environment.pop(name, None)
            else:
                environment[name] = value
        result = subprocess.run([*command, harness.binary_path()], env=environment,
                                capture_output=True, text=True, timeout=harness.DEFAULT_TIMEOUT,
                                stdin=subprocess.DEVNULL)
        self.assertEqual(result.returncode, 255, result.stderr)
        lines = result.stderr.splitlines()
        self.assertEqual(len(lines), 1, result.stderr)
        self.assertTrue(lines[0].startswith("quorvix: "), lines[0])
        for text in what:
            self.assertIn(text, lines[0])
        return lines[0]

    def runs(self, command=(), environment=None):
        """The program (after command) maps its window and Escape closes it
        with exit code 0."""
        calculator = harness.Calculator(accessibility=False, binary=command[0] if command else None,
                                        arguments=[*command[1:], harness.binary_path()] if command
                                        else (), environment=environment)
        self.addCleanup(calculator.kill)
        calculator.start()
        self.assertEqual(calculator.close_by_escape(), 0)


class ProcessLimitTest(LimitsTestCase):

    def test_a_limit_below_the_least_is_one_line_naming_it_and_its_ulimit(self):
        cases = (
            ("4 open files", prlimit(nofile=4), ("too few file descriptors", "ulimit -n 32")),
            ("10 open files", prlimit(nofile=10), ("the limit is 10 open files", "ulimit -n 32")),
            ("13 open files", prlimit(nofile=13), ("the limit is 13 open files", "ulimit -n 32")),
            ("one file short", prlimit(nofile=LEAST_OPEN_FILES - 1), ("ulimit -n 32",)),
            ("a 64 KiB stack", prlimit(stack=64 * KIB), ("too small a stack", "ulimit -s 256")),
            ("an 80 KiB stack", prlimit(stack=80 * KIB), ("the limit is 80 KiB", "ulimit -s 256")),
            ("100 MiB of address space", prlimit(**{"as": 102400 * KIB}),
             ("too little address space", "ulimit -v 143360")),
            ("120 MiB of address space", prlimit(**{"as": 122880 * KIB}),
             ("the limit is 122880 KiB", "ulimit -v 143360")),
        )
        for name, command, what in cases:
            with self.subTest(name):
                self.refuse(command, what)

    def test_at_each_least_limit_the_window_maps_and_closes_with_0(self):
        cases = (
            ("open files", prlimit(nofile=LEAST_OPEN_FILES)),
            ("stack", prlimit(stack=LEAST_STACK_KIB * KIB)),
            ("address space", prlimit(**{"as": LEAST_ADDRESS_SPACE_KIB * KIB})),
            ("address space with a 64 MiB stack limit",
             prlimit(stack=65536 * KIB, **{"as": LEAST_ADDRESS_SPACE_KIB * KIB})),
        )
        for name, command in cases:
            with self.subTest(name):
                self.runs(command)


class ScaleFactorTest(LimitsTestCase):

    def test_a_scale_factor_out_of_range_is_one_line_naming_the_range(self):
        for factor in ("0", "nan", "inf", "0.00001", "-1", "1000"):
            with self.subTest(factor):
                self.refuse(what=(f"QT_SCALE_FACTOR={factor} is not a scale factor",
                                  "0.25 to 8"), QT_SCALE_FACTOR=factor)
        with self.subTest("a screen's factor"):
            self.refuse(what=("QT_SCREEN_SCALE_FACTORS", "0.25 to 8"), QT_SCREEN_SCALE_FACTORS="0")

    def test_at_each_end_of_the_range_the_window_maps_and_closes_with_0(self):
        for factor in ("0.25", "8"):
            with self.subTest(factor):
                self.runs(environment={"QT_SCALE_FACTOR": factor})


class WindowSystemTest(LimitsTestCase):

    def test_a_platform_plugin_with_no_screen_is_one_line_naming_the_device(self):
        self.refuse(what=("linuxfb has no screen", "framebuffer", "unset QT_QPA_PLATFORM"),
                    QT_QPA_PLATFORM="linuxfb")
        self.refuse(what=("linuxfb has no screen", "/dev/fb9"), QT_QPA_PLATFORM="linuxfb:fb=/dev/fb9")
        if not os.path.exists("/dev/dri"):
            self.refuse(what=("eglfs", "DRM device", "unset QT_QPA_PLATFORM"),
                        QT_QPA_PLATFORM="eglfs")

    def test_a_screen_the_server_lacks_is_named_with_the_display_to_use(self):
        display = os.environ["DISPLAY"].split(".")[0]
        self.refuse(what=(f"has no screen 7 (its screens are 0 to 0); set DISPLAY to {display}.0",),
                    DISPLAY=f"{display}.7")

    def test_a_screen_of_depth_8_is_refused_and_one_of_16_works(self):
        with x_server("-screen", "0", "640x480x8") as display:
            self.refuse(what=("8 bits deep", "depth of 15 or more"), DISPLAY=display)
        with x_server("-screen", "0", "640x480x16") as display, display_of_test(display):
            self.runs(environment={"DISPLAY": display})

    def test_a_server_at_its_client_limit_is_named_as_such(self):
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        with x_server("-maxclients", "64") as display:
            held = []
            try:
                while len(held) < 64:  # the server's own client counts too
                    connection = x11.XOpenDisplay(display.encode())
                    if not connection:
                        break
                    held.append(connection)
                self.assertLess(len(held), 64, "the server took more clients than its limit")
                self.refuse(what=(f"the X server at {display} refused the connection "
                                  "(Maximum number of clients reached)", "-maxclients"),
                            DISPLAY=display)
            finally:
                for connection in held:
                    x11.XCloseDisplay(connection)


if __name__ == "__main__":
    unittest.main(verbosity=2)
