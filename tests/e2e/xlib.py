# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The few Xlib (and XTest) calls the end-to-end harness needs, through ctypes.

Watching the root window for MapNotify lets a caller learn the moment a
top-level window appears without polling; the window's _NET_WM_PID property
tells whose window it is. With no window manager on the test display
top-level windows are direct children of the root; a window manager puts them
into frames of its own.
"""

import ctypes
import ctypes.util
import select
import time

_x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
_xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")

Window = ctypes.c_ulong
Atom = ctypes.c_ulong

MAP_NOTIFY = 19
CONFIGURE_NOTIFY = 22
CLIENT_MESSAGE = 33
CURRENT_TIME = 0
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
IS_VIEWABLE = 2
XA_CARDINAL = 6
XA_RESOURCE_MANAGER = 23
XA_STRING = 31
PROP_MODE_REPLACE = 0


def _event_fields(*fields):
    """The fields every X event starts with, then those of its kind."""
    return [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
            ("display", ctypes.c_void_p), *fields]


class _XMapEvent(ctypes.Structure):
    _fields_ = _event_fields(
        ("event", Window),
        ("window", Window),
        ("override_redirect", ctypes.c_int),
    )


class _XConfigureEvent(ctypes.Structure):
    _fields_ = _event_fields(
        ("event", Window),
        ("window", Window),
        ("x", ctypes.c_int), ("y", ctypes.c_int),
        ("width", ctypes.c_int), ("height", ctypes.c_int),
        ("border_width", ctypes.c_int),
        ("above", Window),
        ("override_redirect", ctypes.c_int),
    )


class _XClientMessageEvent(ctypes.Structure):
    _fields_ = _event_fields(
        ("window", Window),
        ("message_type", Atom),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    )


class _XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", _XMapEvent), ("xconfigure", _XConfigureEvent),
                ("xclient", _XClientMessageEvent), ("pad", ctypes.c_long * 24)]


class _XWindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int),
        ("width", ctypes.c_int), ("height", ctypes.c_int),
        ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p), ("root", Window),
        ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
        ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
        ("save_under", ctypes.c_int), ("colormaps", ctypes.c_ulong),
        ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
        ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
        ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p),
    ]


_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x11.XDefaultScreen.argtypes = [ctypes.c_void_p]
_x11.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XDefaultRootWindow.restype = Window
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XSelectInput.argtypes = [ctypes.c_void_p, Window, ctypes.c_long]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XPending.argtypes = [ctypes.c_void_p]
_x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_XEvent)]
_x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
_x11.XInternAtom.restype = Atom
_x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_x11.XGetWindowProperty.argtypes = [
    ctypes.c_void_p, Window, Atom, ctypes.c_long, ctypes.c_long, ctypes.c_int, Atom,
    ctypes.POINTER(Atom), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
_x11.XStringToKeysym.restype = ctypes.c_ulong
_x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
_x11.XKeysymToKeycode.restype = ctypes.c_ubyte
_x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_x11.XkbKeycodeToKeysym.restype = ctypes.c_ulong
_x11.XkbKeycodeToKeysym.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.c_int]
_x11.XKeysymToString.restype = ctypes.c_char_p
_x11.XKeysymToString.argtypes = [ctypes.c_ulong]
_xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
_xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_ulong]
_xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                       ctypes.c_ulong]
_x11.XSendEvent.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_long,
                            ctypes.POINTER(_XEvent)]
_x11.XFree.argtypes = [ctypes.c_void_p]
_x11.XGrabServer.argtypes = [ctypes.c_void_p]
_x11.XUngrabServer.argtypes = [ctypes.c_void_p]
_x11.XQueryTree.argtypes = [
    ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
    ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
_x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(_XWindowAttributes)]
_x11.XChangeProperty.argtypes = [ctypes.c_void_p, Window, Atom, Atom, ctypes.c_int, ctypes.c_int,
                                 ctypes.c_char_p, ctypes.c_int]
_x11.XDeleteProperty.argtypes = [ctypes.c_void_p, Window, Atom]
_x11.XCreateSimpleWindow.restype = Window
_x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong,
                                     ctypes.c_ulong]
_x11.XSetSelectionOwner.argtypes = [ctypes.c_void_p, Atom, Window, ctypes.c_ulong]
_x11.XGetSelectionOwner.restype = Window
_x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, Atom]

# A window that vanishes between an event and a query must not end the
# process (Xlib's default error handler exits).
_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_ignore_errors = _ERROR_HANDLER(lambda display, event: 0)
_x11.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
_x11.XSetErrorHandler(_ignore_errors)


class Display:
    """A connection to the X server named by $DISPLAY."""

    def __init__(self):
        self._display = _x11.XOpenDisplay(None)
        if not self._display:
            raise RuntimeError("cannot open the X display")
        self.root = _x11.XDefaultRootWindow(self._display)
        self._net_wm_pid = _x11.XInternAtom(self._display, b"_NET_WM_PID", 0)

    def close(self):
        if self._display:
            _x11.XCloseDisplay(self._display)
            self._display = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def screen_size(self):
        """(width, height) of the default screen in pixels."""
        screen = _x11.XDefaultScreen(self._display)
        return (_x11.XDisplayWidth(self._display, screen),
                _x11.XDisplayHeight(self._display, screen))

    def keycode_of(self, keysym_name):
        """The keycode that carries the named keysym ("Escape", "KP_7") in the
        server's keyboard map, or None when no key carries it."""
        keysym = _x11.XStringToKeysym(keysym_name.encode("ascii"))
        if keysym == 0:
            return None
        return _x11.XKeysymToKeycode(self._display, keysym) or None

    def keysym_of(self, keycode, level=0):
        """The name of the keysym that keycode types at a shift level of the
        first group (0: plain, 1: Shift, or Num Lock on a keypad key), or
        None."""
        keysym = _x11.XkbKeycodeToKeysym(self._display, keycode, 0, level)
        name = _x11.XKeysymToString(keysym) if keysym else None
        return name.decode("ascii") if name else None

    def send_key(self, keycode, pressed):
        """A real key press (pressed true) or release of an X keycode, as the
        keyboard would send it, to whichever window has the focus."""
        _xtst.XTestFakeKeyEvent(self._display, int(keycode), 1 if pressed else 0, 0)
        _x11.XSync(self._display, 0)

    def click_at(self, x, y, button=1):
        """A real pointer move to (x, y) on the screen and a click there, at
        once: no wait for the pointer to arrive."""
        _xtst.XTestFakeMotionEvent(self._display, -1, int(x), int(y), 0)
        _xtst.XTestFakeButtonEvent(self._display, button, 1, 0)
        _xtst.XTestFakeButtonEvent(self._display, button, 0, 0)
        _x11.XSync(self._display, 0)

    def request_close(self, window):
        """Asks window to close the way a window manager does for a click on
        the close box: a WM_DELETE_WINDOW message of the WM_PROTOCOLS kind."""
        event = _XEvent()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = _x11.XInternAtom(self._display, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = _x11.XInternAtom(self._display, b"WM_DELETE_WINDOW", 0)
        event.xclient.data[1] = CURRENT_TIME
        _x11.XSendEvent(self._display, window, 0, 0, ctypes.byref(event))
        _x11.XSync(self._display, 0)

    def set_resources(self, text):
        """Replaces the X resources of the display (the RESOURCE_MANAGER
        property of the root window, which xrdb writes) with text; None
        removes them."""
        if text is None:
            _x11.XDeleteProperty(self._display, self.root, XA_RESOURCE_MANAGER)
        else:
            data = text.encode()
            _x11.XChangeProperty(self._display, self.root, XA_RESOURCE_MANAGER, XA_STRING, 8,
                                 PROP_MODE_REPLACE, data, len(data))
        _x11.XSync(self._display, 0)

    def own_selection(self, name):
        """Makes a window of this connection the owner of the selection name
        (\"CLIPBOARD_MANAGER\"), which answers nothing it is asked while the
        connection lives: a clipboard manager that never answers."""
        window = _x11.XCreateSimpleWindow(self._display, self.root, 0, 0, 1, 1, 0, 0, 0)
        selection = _x11.XInternAtom(self._display, name.encode("ascii"), 0)
        _x11.XSetSelectionOwner(self._display, selection, window, CURRENT_TIME)
        _x11.XSync(self._display, 0)
        return _x11.XGetSelectionOwner(self._display, selection) == window

    def grab_server(self):
        """Holds the server for this connection alone: no other client's
        request is handled until ungrab_server or this connection closes."""
        _x11.XGrabServer(self._display)
        _x11.XSync(self._display, 0)

    def ungrab_server(self):
        _x11.XUngrabServer(self._display)
        _x11.XSync(self._display, 0)

    def watch_maps(self):
        """From now on, top-level windows that get mapped are reported to
        next_mapped_window. Call before starting the program to watch."""
        _x11.XSelectInput(self._display, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        _x11.XSync(self._display, 0)

    def next_mapped_window(self, deadline):
        """The next top-level window mapped since watch_maps, with the
        monotonic time at which its MapNotify was read; None at the deadline."""
        event = _XEvent()
        fd = _x11.XConnectionNumber(self._display)
        while True:
            while _x11.XPending(self._display):
                _x11.XNextEvent(self._display, ctypes.byref(event))
                if event.type == MAP_NOTIFY and event.xmap.event == self.root:
                    return event.xmap.window, time.monotonic()
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                return None
            select.select([fd], [], [], remaining)

    def top_level_changes(self, until):
        """The maps and geometry changes of top-level windows since
        watch_maps, read until the monotonic time until: a list of
        ("map", window, None) and ("configure", window, (x, y, width,
        height)) in the order the server sent them."""
        changes = []
        event = _XEvent()
        fd = _x11.XConnectionNumber(self._display)
        while True:
            while _x11.XPending(self._display):
                _x11.XNextEvent(self._display, ctypes.byref(event))
                if event.type == MAP_NOTIFY and event.xmap.event == self.root:
                    changes.append(("map", event.xmap.window, None))
                elif event.type == CONFIGURE_NOTIFY and event.xconfigure.event == self.root:
                    c = event.xconfigure
                    changes.append(("configure", c.window, (c.x, c.y, c.width, c.height)))
            remaining = until - time.monotonic()
            if remaining <= 0:
                return changes
            select.select([fd], [], [], remaining)

    def wait_for_window_of(self, pid, deadline):
        """The first top-level window of process pid that gets mapped after
        watch_maps (or is already viewable), with the monotonic time it was
        seen; None at the deadline."""
        for window in self.top_level_windows():
            if self.window_pid(window) == pid and self.is_viewable(window):
                return window, time.monotonic()
        while True:
            found = self.next_mapped_window(deadline)
            if found is None:
                return None
            # A window manager maps its frame on the root, with the
            # program's window inside.
            window = self.window_of_pid_within(found[0], pid)
            if window is not None:
                return window, found[1]

    def window_of_pid_within(self, window, pid, depth=3):
        """window itself when its _NET_WM_PID is pid, else the first such
        window among its descendants down to depth levels, else None."""
        if self.window_pid(window) == pid:
            return window
        if depth == 0:
            return None
        for child in self.children(window):
            found = self.window_of_pid_within(child, pid, depth - 1)
            if found is not None:
                return found
        return None

    def window_pid(self, window):
        """The _NET_WM_PID of window, or None when it has none."""
        actual_type = Atom()
        actual_format = ctypes.c_int()
        count = ctypes.c_ulong()
        after = ctypes.c_ulong()
        data = ctypes.c_void_p()
        status = _x11.XGetWindowProperty(
            self._display, window, self._net_wm_pid, 0, 1, 0, XA_CARDINAL,
            ctypes.byref(actual_type), ctypes.byref(actual_format), ctypes.byref(count),
            ctypes.byref(after), ctypes.byref(data))
        if status != 0 or not data.value:
            return None
        try:
            if actual_format.value != 32 or count.value != 1:
                return None
            # Format-32 properties come back as C longs.
            return ctypes.cast(data, ctypes.POINTER(ctypes.c_long))[0]
        finally:
            _x11.XFree(data)

    def top_level_windows(self):
        return self.children(self.root)

    def children(self, window):
        root = Window()
        parent = Window()
        children = ctypes.POINTER(Window)()
        count = ctypes.c_uint()
        if not _x11.XQueryTree(self._display, window, ctypes.byref(root), ctypes.byref(parent),
                               ctypes.byref(children), ctypes.byref(count)):
            return []
        try:
            return [children[i] for i in range(count.value)]
        finally:
            if children:
                _x11.XFree(children)

    def is_viewable(self, window):
        attributes = _XWindowAttributes()
        if not _x11.XGetWindowAttributes(self._display, window, ctypes.byref(attributes)):
            return False
        return attributes.map_state == IS_VIEWABLE
