# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Drives the calculator from outside its process on a real X display.

The program is started as a user would start it; the harness waits for its
top-level window to be mapped, finds the controls over the accessibility bus
(AT-SPI) by their accessible names, reads texts and states there, and acts
with real X input (pointer motion and button events through xdotool, key
events by keycode through XTest), never through the accessibility actions,
which land late and skip the pointer path.

Run under tests/e2e/run_under_xvfb.sh (a display, a session bus and the
accessibility bus). Needs Debian's python3 with pyatspi, xdotool, and
xwininfo and xprop (x11-utils).
"""

import os
import re
import signal
import subprocess
import time
import unittest

import pyatspi
from gi.repository import Gio, GLib

import xlib

# Client size of the main window, fixed by the layout.
CLIENT_WIDTH = 244
CLIENT_HEIGHT = 278

# Every wait polls with a deadline; a digit key blocks the window 100 ms, so
# a handful of keys fit well inside these.
DEFAULT_TIMEOUT = 10.0
POLL_INTERVAL = 0.01


class HarnessError(AssertionError):
    """A wait ran out or the program did something the harness cannot use."""


def give_signals_their_default_actions():
    """Lets SIGINT and SIGTERM reach the programs the tests start: a signal
    ignored here would be ignored in them too (exec keeps an ignored signal
    ignored, and the program keeps it so), and a runner started as a shell's
    background job has SIGINT ignored. Called on import and before each
    start."""
    defaults = {signal.SIGINT: signal.default_int_handler, signal.SIGTERM: signal.SIG_DFL}
    for number, action in defaults.items():
        if signal.getsignal(number) == signal.SIG_IGN:
            signal.signal(number, action)


give_signals_their_default_actions()


def binary_path():
    """The calculator under test: $QUORVIX_BINARY (set by the test registration)."""
    path = os.environ.get("QUORVIX_BINARY")
    if not path:
        raise HarnessError("QUORVIX_BINARY is not set; it names the quorvix executable")
    return path


def wait_until(condition, what, timeout=DEFAULT_TIMEOUT):
    """Polls condition() until it gives a true value and returns that value;
    raises HarnessError naming what was awaited and the last value seen."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        try:
            last = condition()
        except Exception as error:  # a control mid-rebuild, a bus hiccup
            last = error
        else:
            if last:
                return last
        if time.monotonic() >= deadline:
            raise HarnessError(f"timed out after {timeout:.1f} s waiting for {what} (last: {last!r})")
        time.sleep(POLL_INTERVAL)


def run_tool(*command):
    """Runs an X tool and returns its standard output; a failure raises with
    the tool's own message."""
    result = subprocess.run(command, capture_output=True, text=True, timeout=DEFAULT_TIMEOUT)
    if result.returncode != 0:
        raise HarnessError(f"{' '.join(command)} failed ({result.returncode}): {result.stderr.strip()}")
    return result.stdout


def in_c_locale(environment):
    """Sets the C locale in a program's environment (a dict). The controls are
    found by their names, which the C locale keeps as they are; a test that
    runs the program in a language passes its LANG on top."""
    for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        environment.pop(variable, None)
    environment["LANG"] = "C.UTF-8"


def window_geometry(window):
    """xwininfo's view of an X window: absolute x, y, width, height and map
    state, as a dict."""
    info = run_tool("xwininfo", "-id", str(window))
    fields = {
        "x": r"Absolute upper-left X:\s+(-?\d+)",
        "y": r"Absolute upper-left Y:\s+(-?\d+)",
        "width": r"Width:\s+(\d+)",
        "height": r"Height:\s+(\d+)",
        "map_state": r"Map State:\s+(\w+)",
    }
    geometry = {}
    for key, pattern in fields.items():
        match = re.search(pattern, info)
        if not match:
            raise HarnessError(f"xwininfo printed no {key} for window {window}:\n{info}")
        value = match.group(1)
        geometry[key] = value if key == "map_state" else int(value)
    return geometry


def screen_size():
    """(width, height) of the X screen."""
    with xlib.Display() as display:
        return display.screen_size()


def press_key(keycode):
    """A full key stroke of an X keycode (press, then release) to the window
    that has the keyboard focus."""
    key_down(keycode)
    key_up(keycode)


def key_down(keycode):
    """Presses an X keycode (see keycode_of), no release."""
    with xlib.Display() as display:
        display.send_key(keycode, True)


def key_up(keycode):
    """Releases an X keycode."""
    with xlib.Display() as display:
        display.send_key(keycode, False)


def press_with_control(keysym_name):
    """A stroke of the key that carries keysym_name with Control held down
    around it (Ctrl+C, Ctrl+V), by real key events."""
    control = keycode_of("Control_L")
    key_down(control)
    try:
        press_key(keycode_of(keysym_name))
    finally:
        key_up(control)


def keycode_of(keysym_name):
    """The X keycode that carries a keysym (e.g. "Escape", "KP_7") in the
    server's current keyboard map."""
    with xlib.Display() as display:
        keycode = display.keycode_of(keysym_name)
    if keycode is None:
        raise HarnessError(f"no keycode carries the keysym {keysym_name}")
    return keycode


def accessibility_bus():
    """A connection of the test's own to the accessibility bus, for calls that
    pyatspi does not make (on interfaces an object does not offer)."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1,
                                None).unpack()[0]
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)


def call_over_bus(bus, accessible, interface, method, signature=None, arguments=None):
    """Calls method of the AT-SPI interface (\"EditableText\", \"Action\", ...)
    on accessible's object directly, whether the object offers the interface
    or not, as any client of the bus can; gives the reply's values, or the
    error's text."""
    try:
        reply = bus.call_sync(accessible.app.bus_name, accessible.path, f"org.a11y.atspi.{interface}",
                              method, GLib.Variant(signature, arguments) if signature else None,
                              None, Gio.DBusCallFlags.NONE, int(DEFAULT_TIMEOUT * 1000), None)
    except GLib.Error as error:
        return f"error: {error.message}"
    return reply.unpack()


class Calculator:
    """One run of the calculator: start(), then look and act, then close."""

    def __init__(self, arguments=(), accessibility=True, binary=None, environment=None):
        self.arguments = list(arguments)
        self.environment = dict(environment or {})
        self.accessibility = accessibility
        self.binary = binary or binary_path()
        self.process = None
        self.window = None
        self.started_at = None
        self.mapped_at = None
        self._application = None
        self._controls = {}
        self._a11y_bus = None  # a connection of our own for assistive_press

    # Start and end -------------------------------------------------------

    def start(self, timeout=DEFAULT_TIMEOUT):
        """Starts the program and returns once its top-level window is mapped
        and, with accessibility, its controls are on the accessibility bus."""
        environment = dict(os.environ)
        # The program must come up on the X display whatever the caller's
        # shell sets (widget tests run offscreen).
        environment.pop("QT_QPA_PLATFORM", None)
        if self.accessibility:
            environment["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        else:
            environment.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        in_c_locale(environment)
        environment.update(self.environment)
        give_signals_their_default_actions()
        with xlib.Display() as display:
            display.watch_maps()
            self.started_at = time.monotonic()
            self.process = subprocess.Popen([self.binary, *self.arguments], env=environment,
                                            stdin=subprocess.DEVNULL)
            found = display.wait_for_window_of(self.process.pid, self.started_at + timeout)
        if found is None:
            code = self.process.poll()
            self.kill()
            state = "still running" if code is None else f"exited with {code}"
            raise HarnessError(f"no window of {self.binary} was mapped within {timeout:.1f} s ({state})")
        self.window, self.mapped_at = found
        if self.accessibility:
            self._application = wait_until(self._find_application, "the program on the accessibility bus",
                                           timeout)
        return self

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        """The exit code once the program has ended; raises if it is still
        running at the timeout (and ends it)."""
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            self.kill()
            raise HarnessError(f"the program did not end within {timeout:.1f} s") from None

    def close_by_escape(self, timeout=DEFAULT_TIMEOUT):
        """Gives the window the focus, strikes Escape and returns the exit code."""
        self.focus()
        press_key(keycode_of("Escape"))
        return self.wait_exit(timeout)

    def close_by_close_box(self, timeout=DEFAULT_TIMEOUT):
        """Sends the close request that a click on the close box makes the
        window manager send, and returns the exit code."""
        with xlib.Display() as display:
            display.request_close(self.window)
        return self.wait_exit(timeout)

    def kill(self):
        """Ends the program if it still runs (for clean-up after a failure)."""
        if self.process and self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
            self.process.wait()

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.kill()

    def peak_memory_kib(self):
        """VmHWM of the running program, in KiB."""
        with open(f"/proc/{self.process.pid}/status", encoding="ascii") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        raise HarnessError("no VmHWM in the process status")

    # The window ----------------------------------------------------------

    def geometry(self):
        """xwininfo's view of the top-level window (see window_geometry)."""
        return window_geometry(self.window)

    def size_hints(self):
        """The minimum and maximum size the window asks of a window manager
        (WM_NORMAL_HINTS), as ((w, h) or None, (w, h) or None)."""
        hints = run_tool("xprop", "-id", str(self.window), "WM_NORMAL_HINTS")

        def size(kind):
            match = re.search(rf"program specified {kind} size: (\d+) by (\d+)", hints)
            return (int(match.group(1)), int(match.group(2))) if match else None

        return size("minimum"), size("maximum")

    def focus(self):
        """Gives the top-level window the X keyboard focus and waits until it has it."""
        run_tool("xdotool", "windowfocus", "--sync", str(self.window))

    def caption(self):
        """The window caption as the accessibility bus reports it."""
        frame = self._frame()
        return frame.name

    # Controls ------------------------------------------------------------

    def control(self, name, timeout=DEFAULT_TIMEOUT):
        """The accessible object whose accessible name is name."""
        cached = self._controls.get(name)
        if cached is not None and self._alive(cached):
            return cached

        def lookup():
            self._index_controls()
            return self._controls.get(name)

        return wait_until(lookup, f"a control named {name}", timeout)

    def text(self, name):
        """The whole text of an edit box."""
        text = self.control(name).queryText()
        return text.getText(0, -1)

    def description(self, name):
        """The accessible description of a control."""
        return self.control(name).description

    def is_sensitive(self, name):
        """True when the control is enabled (takes clicks)."""
        return self.control(name).getState().contains(pyatspi.STATE_SENSITIVE)

    def is_showing(self, name):
        """True when the control is on screen (its page is the shown one)."""
        return self.control(name).getState().contains(pyatspi.STATE_SHOWING)

    def extents(self, name):
        """(x, y, width, height) of the control in screen coordinates."""
        box = self.control(name).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    def centre(self, name, timeout=DEFAULT_TIMEOUT):
        """The screen position of the centre of a shown control, once it shows
        (a page switch may still be on its way)."""
        wait_until(lambda: self.is_showing(name), f"{name} to show", timeout)
        x, y, width, height = self.extents(name)
        if width <= 0 or height <= 0:
            raise HarnessError(f"{name} has no area on screen: {width} x {height} at {x}, {y}")
        return x + width // 2, y + height // 2

    def click(self, name, timeout=DEFAULT_TIMEOUT):
        """A real left click at the centre of a shown control.

        Moves the pointer there and clicks, with no pause after the click.
        Does not wait for the effect: a digit key acts 100 ms later, and the
        X events queue up meanwhile, as a user's would."""
        self.click_at(*self.centre(name, timeout))

    def click_at(self, x, y):
        """A real left click at screen position (x, y)."""
        # One xdotool connection: the server handles the pointer warp before
        # the button events, so no --sync is needed (it would wait forever
        # when the pointer already is there, as on the two left strips).
        run_tool("xdotool", "mousemove", str(x), str(y), "click", "--delay", "0", "1")

    def assistive_press(self, name):
        """The Press action of a control over the accessibility bus, sent
        without waiting for the program's answer, as the presses of a screen
        reader or a switch device come in while the program is busy."""
        node = self.control(name)
        if self._a11y_bus is None:
            session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
            address = session.call_sync(
                "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
            self._a11y_bus = Gio.DBusConnection.new_for_address_sync(
                address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        message = Gio.DBusMessage.new_method_call(node.app.bus_name, node.path,
                                                  "org.a11y.atspi.Action", "DoAction")
        message.set_body(GLib.Variant("(i)", (0,)))  # the first action: Press
        message.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
        self._a11y_bus.send_message(message, Gio.DBusSendMessageFlags.NONE)
        self._a11y_bus.flush_sync(None)

    def click_keys(self, *names):
        """Clicks the named controls one after the other."""
        for name in names:
            self.click(name)

    def wait_for_text(self, name, expected, timeout=DEFAULT_TIMEOUT):
        """Waits until the edit box name reads expected; returns it."""
        wait_until(lambda: self.text(name) == expected,
                   f"{name} to read {expected!r} (it reads {self._safe_text(name)!r})", timeout)
        return expected

    def wait_for_caption(self, expected, timeout=DEFAULT_TIMEOUT):
        """Waits until the window caption reads expected; returns it."""
        wait_until(lambda: self.caption() == expected, f"the caption to read {expected!r}", timeout)
        return expected

    def wait_for_state(self, name, sensitive=None, showing=None, timeout=DEFAULT_TIMEOUT):
        """Waits until the control has the given sensitivity and/or showing state."""
        def matches():
            return ((sensitive is None or self.is_sensitive(name) == sensitive)
                    and (showing is None or self.is_showing(name) == showing))
        wait_until(matches, f"{name} with sensitive={sensitive} showing={showing}", timeout)

    # Inside --------------------------------------------------------------

    def _find_application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is None:
                continue
            try:
                if application.get_process_id() == self.process.pid and application.childCount > 0:
                    return application
            except Exception:
                continue
        return None

    def _frame(self):
        """The accessible of the top-level window: the application's first
        child (its role depends on the widget class: frame, window, filler)."""
        application = self._application
        if application.childCount == 0:
            raise HarnessError("the program exposes no top-level window")
        return application.getChildAtIndex(0)

    def _index_controls(self):
        """Walks the whole accessible tree and records every named object
        (the first one met, in tree order, when two share a name)."""
        controls = {}
        pending = [self._application]
        while pending:
            node = pending.pop(0)
            try:
                name = node.name
                if name and name not in controls:
                    controls[name] = node
                pending.extend(child for child in node if child is not None)
            except Exception:
                continue
        self._controls = controls

    @staticmethod
    def _alive(node):
        try:
            node.getState()
            return True
        except Exception:
            return False

    def _safe_text(self, name):
        try:
            return self.text(name)
        except Exception as error:
            return f"<{error}>"


class CalculatorTestCase(unittest.TestCase):
    """A test case with a freshly started calculator in self.calculator; the
    program is killed after the test if it still runs."""

    arguments = ()

    def setUp(self):
        self.calculator = self.start_calculator(self.arguments)

    def start_calculator(self, arguments=()):
        calculator = Calculator(arguments)
        self.addCleanup(calculator.kill)
        return calculator.start()

    def assertTexts(self, expected):
        """Waits until every named edit box reads its expected text."""
        for name, text in expected.items():
            with self.subTest(control=name):
                self.calculator.wait_for_text(name, text)

    def assertSensitivity(self, expected):
        """Checks every named control's enabled state against expected."""
        for name, sensitive in expected.items():
            with self.subTest(control=name):
                self.assertEqual(self.calculator.is_sensitive(name), sensitive,
                                 f"{name} should be {'enabled' if sensitive else 'disabled'}")
