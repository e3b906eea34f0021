# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Start-ups under limits and in environments the program cannot work in:
too few file descriptors, too small a stack, too little address space, a
scale factor out of range, a scale (from whatever sets it) at which the window
will not do, a font configuration or X authority file that would block or
never end, a platform plugin with no screen, a screen number the server lacks,
a screen too shallow, a server at its client limit. Each is one line on
standard error naming the cause and its fix, and exit code -1 (255), within
START_LIMIT seconds and MEMORY_LIMIT_KIB of memory; just inside each limit the
window maps and Escape closes it with 0.

The limits are set in the child only (prlimit); the depth, client-limit, X
resource and large-screen cases get X servers of their own, the Wayland case
a compositor of its own."""

import contextlib
import ctypes
import os
import signal
import subprocess
import tempfile
import time
import unittest

import harness
import xlib

KIB = 1024
# A refusal comes this soon, whatever the setting, and within this much memory
# (a font configuration of /dev/zero took 1.5 GB in 5 s, Xft.dpi: 10000 3 GB).
START_LIMIT = 2.0
MEMORY_LIMIT_KIB = 200 * KIB
# A screen that holds the window at the greatest scale, 8: 1952 x 2224 pixels.
LARGE_SCREEN = "2048x2304x24"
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
def x_resources(display, text):
    """The X resources (as xrdb -merge sets them) of display are text while
    the block runs."""
    with display_of_test(display), xlib.Display() as connection:
        connection.set_resources(text)
    try:
        yield
    finally:
        with display_of_test(display), xlib.Display() as connection:
            connection.set_resources(None)


@contextlib.contextmanager
def compositor(width, height, scale):
    """A headless Weston of its own, width x height (logical) at scale; yields
    the environment changes that point a program at it."""
    with tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        log = os.path.join(runtime, "weston.log")
        with open(log, "w", encoding="utf-8") as output:
            weston = subprocess.Popen(
                ["weston", "--backend=headless-backend.so", "--use-pixman", "--socket=wayland-test",
                 f"--width={width}", f"--height={height}", f"--scale={scale}", "--idle-time=0",
                 "--no-config"], env={**os.environ, "XDG_RUNTIME_DIR": runtime},
                stdin=subprocess.DEVNULL, stdout=output, stderr=output)
        try:
            socket = os.path.join(runtime, "wayland-test")
            harness.wait_until(lambda: os.path.exists(socket) or weston.poll() is not None,
                               "Weston to make its socket")
            if weston.poll() is not None:
                with open(log, encoding="utf-8") as output:
                    raise harness.HarnessError(f"Weston did not start: {output.read()}")
            yield {"XDG_RUNTIME_DIR": runtime, "WAYLAND_DISPLAY": "wayland-test",
                   "QT_QPA_PLATFORM": "wayland", "DISPLAY": None}
        finally:
            weston.terminate()
            weston.wait()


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
        line holding every text of what, within START_LIMIT seconds and
        MEMORY_LIMIT_KIB; gives the line."""
        environment = dict(os.environ)
        environment.pop("QT_QPA_PLATFORM", None)
        for name, value in changes.items():
            if value is None:
                environment.pop(name, None)
            else:
                environment[name] = value
        with tempfile.TemporaryFile() as errors:
            started = time.monotonic()
            program = subprocess.Popen([*command, harness.binary_path()], env=environment,
                                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                       stderr=errors)
            status, usage = self.wait_with_usage(program, harness.DEFAULT_TIMEOUT)
            took = time.monotonic() - started
            errors.seek(0)
            said = errors.read().decode(errors="replace")
        self.assertEqual(os.waitstatus_to_exitcode(status), 255, said)
        lines = said.splitlines()
        self.assertEqual(len(lines), 1, said)
        self.assertTrue(lines[0].startswith("quorvix: "), lines[0])
        for text in what:
            self.assertIn(text, lines[0])
        self.assertLess(took, START_LIMIT, lines[0])
        # ru_maxrss is in KiB; under prlimit it is the program's, which prlimit execs.
        self.assertLess(usage.ru_maxrss, MEMORY_LIMIT_KIB, lines[0])
        return lines[0]

    @staticmethod
    def wait_with_usage(program, timeout):
        """The wait status and resource usage of program once it has ended;
        it is killed at the timeout."""
        deadline = time.monotonic() + timeout
        while True:
            pid, status, usage = os.wait4(program.pid, os.WNOHANG)
            if pid:
                program.returncode = os.waitstatus_to_exitcode(status)
                return status, usage
            if time.monotonic() > deadline:
                program.send_signal(signal.SIGKILL)
                _, status, usage = os.wait4(program.pid, 0)
                program.returncode = os.waitstatus_to_exitcode(status)
                return status, usage
            time.sleep(0.01)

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
        with self.subTest("0.25"):
            self.runs(environment={"QT_SCALE_FACTOR": "0.25"})
        # At 8 the window is 1952 x 2224 pixels: it needs a screen as large.
        with self.subTest("8"), x_server("-screen", "0", LARGE_SCREEN) as display, \
                display_of_test(display):
            self.runs(environment={"DISPLAY": display, "QT_SCALE_FACTOR": "8"})


class EffectiveScaleTest(LimitsTestCase):
    """The scale Qt will draw the window at, whatever set it: from 0.25 to 8
    and with the window on its screen (the test's is 1280 x 1024), or one line
    that names the setting."""

    def test_a_scale_at_which_the_window_will_not_do_is_one_line_naming_its_setting(self):
        display = os.environ["DISPLAY"]
        cases = (
            ("QT_FONT_DPI=500", contextlib.nullcontext(), {"QT_FONT_DPI": "500"},
             ("QT_FONT_DPI=500 gives a scale of 5.21", "(1271 x 1448 pixels) is larger than the "
              "screen", "set it to at most 353")),
            ("QT_FONT_DPI=10000", contextlib.nullcontext(), {"QT_FONT_DPI": "10000"},
             ("QT_FONT_DPI=10000 gives a scale of 104.17, above 8", "25417 x 28958 pixels")),
            ("Xft.dpi: 10000", x_resources(display, "Xft.dpi:\t10000\n"), {},
             ("Xft.dpi: 10000 (an X resource) gives a scale of 104.17, above 8",
              "set Xft.dpi to at most")),
            ("Xft.dpi: 500", x_resources(display, "Xft.dpi:\t500\n"), {},
             ("Xft.dpi: 500 (an X resource) gives a scale of 5.21", "larger than the screen",
              "set Xft.dpi to at most 353")),
            ("QT_SCALE_FACTOR=8", contextlib.nullcontext(), {"QT_SCALE_FACTOR": "8"},
             ("QT_SCALE_FACTOR=8 gives a scale of 8", "(1952 x 2224 pixels) is larger than the "
              "screen", "set QT_SCALE_FACTOR to at most 3.6")),
            ("QT_SCREEN_SCALE_FACTORS=5", contextlib.nullcontext(),
             {"QT_SCREEN_SCALE_FACTORS": "5"},
             ("QT_SCREEN_SCALE_FACTORS=5 gives a scale of 5", "larger than the screen")),
            ("QT_SCALE_FACTOR=8 with QT_SCREEN_SCALE_FACTORS=2", contextlib.nullcontext(),
             {"QT_SCALE_FACTOR": "8", "QT_SCREEN_SCALE_FACTORS": "2"},
             ("QT_SCALE_FACTOR=8 with QT_SCREEN_SCALE_FACTORS=2 gives a scale of 16, above 8",)),
            ("a Wayland compositor at scale 10", compositor(200, 150, 10), {},
             ("the Wayland compositor's scale for the screen gives a scale of 10, above 8",
              "in the compositor")),
        )
        for name, setting, changes, what in cases:
            with self.subTest(name), setting as environment:
                self.refuse(what=what, **changes, **(environment or {}))

    def test_a_scale_at_which_the_window_fits_maps_it(self):
        with self.subTest("Xft.dpi: 192"), x_resources(os.environ["DISPLAY"], "Xft.dpi:\t192\n"):
            self.runs()
        with self.subTest("QT_FONT_DPI=300"):
            self.runs(environment={"QT_FONT_DPI": "300"})


class SettingFileTest(LimitsTestCase):
    """The files that the font and X settings name: one that would block the
    libraries or never end is one line, one that is not there is done
    without."""

    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.scratch = scratch.name
        self.pipe = self.at("pipe")
        os.mkfifo(self.pipe)
        self.huge = self.at("huge")
        with open(self.huge, "wb") as huge:
            huge.truncate(10 << 30)  # sparse
        os.mkdir(self.at("piped"))
        for name in ("fonts.conf", ".Xauthority"):
            os.mkfifo(self.at("piped", name))

    def at(self, *names):
        return os.path.join(self.scratch, *names)

    def test_a_file_that_would_block_or_never_end_is_one_line_naming_its_setting(self):
        cases = (
            ({"FONTCONFIG_FILE": "/dev/zero"},
             ("FONTCONFIG_FILE=/dev/zero is a character device", "unset FONTCONFIG_FILE")),
            ({"FONTCONFIG_FILE": self.pipe}, (f"FONTCONFIG_FILE={self.pipe} is a named pipe",)),
            ({"FONTCONFIG_PATH": self.at("piped")},
             (f"gives {self.at('piped', 'fonts.conf')}, a named pipe", "unset FONTCONFIG_PATH")),
            ({"FONTCONFIG_FILE": self.huge}, ("a file of 10737418240 bytes, too large",)),
            ({"FONTCONFIG_FILE": ""}, ("gives /etc/fonts/, a directory",)),
            ({"XAUTHORITY": "/dev/zero"},
             ("XAUTHORITY=/dev/zero is a character device", "unset XAUTHORITY")),
            ({"XAUTHORITY": self.pipe}, (f"XAUTHORITY={self.pipe} is a named pipe",)),
            ({"XAUTHORITY": None, "HOME": self.at("piped")},
             (f"gives {self.at('piped', '.Xauthority')}, a named pipe", "set XAUTHORITY")),
            ({"XAUTHORITY": self.huge}, ("a file of 10737418240 bytes, too large",)),
        )
        for changes, what in cases:
            with self.subTest(**{name: str(value) for name, value in changes.items()}):
                self.refuse(what=what, **changes)

    def test_a_file_that_is_not_there_is_done_without(self):
        cases = (
            {"FONTCONFIG_FILE": self.at("missing.conf")},  # fontconfig's own fallback
            {"FONTCONFIG_PATH": "/dev/zero"},  # no directory: fontconfig looks on
            {"XAUTHORITY": self.at("missing")},  # no cookie; the test's server needs none
        )
        for changes in cases:
            with self.subTest(**changes):
                self.runs(environment=changes)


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
