# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The calculator on a Wayland compositor: Weston, started by
run_under_weston.sh with its debug protocol on.

What the harness sees of the window comes from Weston itself: its scene graph
(position and size of each view, its title and app id, the part the client
paints opaque), the protocol stream of all clients, and screenshots. The
controls are read and invoked over the accessibility bus, as on X. Real input
exists only when Weston runs nested in an X display (the x11 backend): X
pointer and key events sent to Weston's window reach the clients as Wayland
input. The headless backend has no seat at all.
"""

import os
import re
import subprocess
import tempfile
import time

import harness
from harness import DEFAULT_TIMEOUT, HarnessError, wait_until

# The margins of Qt's own window decoration (left, top, right, bottom): a
# 30-pixel title bar and a 3-pixel border.
DECORATION = (3, 30, 3, 3)


def backend():
    """Weston's backend: "headless" or "x11" (nested in $DISPLAY)."""
    return os.environ.get("QUORVIX_WESTON_BACKEND", "")


def weston_debug(stream, timeout=DEFAULT_TIMEOUT):
    """What one of Weston's debug streams prints at once (scene-graph does so
    and ends)."""
    result = subprocess.run(["weston-debug", stream], capture_output=True, text=True,
                            timeout=timeout)
    return result.stdout


_VIEW = re.compile(
    r"View \d+ \(role xdg_toplevel, PID (?P<pid>\d+), surface ID \d+, "
    r"top-level window '(?P<title>[^']*)' of (?P<app_id>[^,]*), [^)]*\):\n"
    r"\s+position: \((?P<x>-?\d+), (?P<y>-?\d+)\) -> \((?P<x2>-?\d+), (?P<y2>-?\d+)\)\n"
    r"(?:\s+\[opaque: \((?P<ox>-?\d+), (?P<oy>-?\d+)\) -> \((?P<ox2>-?\d+), (?P<oy2>-?\d+)\)\])?")


def toplevel_view(pid):
    """The top-level window of process pid in Weston's scene graph, as a dict
    (title, app_id, frame and opaque as (x, y, width, height), opaque None
    while nothing is painted), or None while it has none."""
    for match in _VIEW.finditer(weston_debug("scene-graph")):
        if int(match["pid"]) != pid:
            continue
        x, y = int(match["x"]), int(match["y"])
        view = {"title": match["title"], "app_id": match["app_id"],
                "frame": (x, y, int(match["x2"]) - x, int(match["y2"]) - y), "opaque": None}
        if match["ox"] is not None:
            ox, oy = int(match["ox"]), int(match["oy"])
            view["opaque"] = (ox, oy, int(match["ox2"]) - ox, int(match["oy2"]) - oy)
        return view
    return None


class ProtocolLog:
    """Weston's protocol stream from now on, read back as text."""

    def __init__(self):
        self._file = tempfile.TemporaryFile(mode="w+", encoding="utf-8", errors="replace")
        self._process = subprocess.Popen(["weston-debug", "proto"], stdout=self._file,
                                         stderr=subprocess.DEVNULL)

    def text(self):
        self._file.flush()
        self._file.seek(0)
        return self._file.read()

    def wait_for(self, pattern, what):
        """The first match of pattern in the stream, once it has come."""
        return wait_until(lambda: re.search(pattern, self.text()), what)

    def close(self):
        if self._process.poll() is None:
            self._process.terminate()
            self._process.wait()
        self._file.close()


def screenshot(directory):
    """Path of a fresh screenshot of the whole output (a PNG)."""
    before = set(os.listdir(directory))
    subprocess.run(["weston-screenshooter"], cwd=directory, check=True, timeout=DEFAULT_TIMEOUT,
                   capture_output=True)
    taken = sorted(set(os.listdir(directory)) - before)
    if not taken:
        raise HarnessError("weston-screenshooter wrote no picture")
    return os.path.join(directory, taken[-1])


def darkest(picture, box):
    """The lowest grey level (0 to 1) inside box (x, y, width, height) of picture."""
    x, y, width, height = box
    output = harness.run_tool("convert", picture, "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                              "-colorspace", "gray", "-format", "%[fx:minima]", "info:")
    return float(output)


class WaylandCalculator(harness.Calculator):
    """The calculator with Qt's Wayland platform plugin, on the Weston of
    run_under_weston.sh."""

    def start(self, timeout=DEFAULT_TIMEOUT):
        environment = dict(os.environ)
        environment["QT_QPA_PLATFORM"] = "wayland"
        environment["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        harness.in_c_locale(environment)
        environment.update(self.environment)
        self.started_at = time.monotonic()
        self.process = subprocess.Popen([self.binary, *self.arguments], env=environment,
                                        stdin=subprocess.DEVNULL)
        self._application = wait_until(self._find_application,
                                       "the program on the accessibility bus", timeout)
        self.view = wait_until(self._painted_view, "the window painted in Weston's scene graph",
                               timeout)
        self.mapped_at = time.monotonic()
        return self

    def _painted_view(self):
        view = toplevel_view(self.process.pid)
        return view if view and view["opaque"] else None

    def content_origin(self):
        """Where the window's client area lies on Weston's output."""
        x, y, _, _ = self.view["frame"]
        return x + DECORATION[0], y + DECORATION[1]

    def invoke(self, name):
        """The accessible action of a control (a button's press), over AT-SPI."""
        wait_until(lambda: self.is_showing(name), f"{name} to show")
        action = self.control(name).queryAction()
        if not action.doAction(0):
            raise HarnessError(f"{name} refused its action")

    def centre(self, name, timeout=DEFAULT_TIMEOUT):
        """The centre of a shown control on the X display that Weston is nested
        in (x11 backend only), where clicks go. AT-SPI gives positions relative
        to the window on Wayland, which knows no global ones."""
        x, y = super().centre(name, timeout)
        origin_x, origin_y = self.content_origin()
        return origin_x + x, origin_y + y

    def click_frame(self, x, y):
        """A real click at (x, y) of the whole frame, decoration included."""
        frame_x, frame_y, _, _ = self.view["frame"]
        self.click_at(frame_x + x, frame_y + y)
