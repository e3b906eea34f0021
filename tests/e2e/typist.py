# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Real key strokes with explicit hold and gap times, as raw XTest presses of
keycodes on one X connection: a keypad key by its keysym, a character by the
key and the Shift level that type it on the server's current layout. Key
strokes and pointer clicks can also be played at given times, mixed.

Keypad keys are never sent through a tool that taps Num Lock around them;
the caller switches Num Lock on once (test_keyboard.set_layout does).
"""

import time

import xlib
from harness import CalculatorTestCase

# The keysym names of the characters the tests type on the main keyboard.
CHARACTER_KEYSYMS = {
    "+": "plus", "-": "minus", "*": "asterisk", "/": "slash", "=": "equal",
    ".": "period", ",": "comma",
}


class Typist:
    """Types on the X display of $DISPLAY. Times are in seconds."""

    def __init__(self):
        self.display = xlib.Display()

    def close(self):
        self.display.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def keycode(self, keysym):
        keycode = self.display.keycode_of(keysym)
        if keycode is None:
            raise AssertionError(f"no key types {keysym} on this layout")
        return keycode

    def character_key(self, character):
        """(keycode, shifted) of the key that types character."""
        keysym = CHARACTER_KEYSYMS.get(character, character)
        keycode = self.keycode(keysym)
        for level, shifted in ((0, False), (1, True)):
            if self.display.keysym_of(keycode, level) == keysym:
                return keycode, shifted
        raise AssertionError(f"{character!r} needs more than Shift on this layout")

    def stroke(self, keycode, hold, gap, shifted=False):
        """Presses keycode for hold seconds (Shift around it when shifted),
        then waits gap seconds."""
        shift = self.keycode("Shift_L") if shifted else None
        if shift:
            self.display.send_key(shift, True)
        self.display.send_key(keycode, True)
        time.sleep(hold)
        self.display.send_key(keycode, False)
        if shift:
            self.display.send_key(shift, False)
        time.sleep(gap)

    def keys(self, keysyms, hold, gap):
        """One stroke per keysym name ("KP_5", "BackSpace")."""
        for keysym in keysyms:
            self.stroke(self.keycode(keysym), hold, gap)

    def text(self, characters, hold, gap):
        """One stroke per character, on the main keyboard."""
        for character in characters:
            keycode, shifted = self.character_key(character)
            self.stroke(keycode, hold, gap, shifted)

    # Input at given times --------------------------------------------------

    def key_strokes(self, keysyms, every, hold, start=0.0):
        """A timeline (see play) of one stroke per keysym name, every seconds
        apart from start on, each held hold seconds."""
        timeline = []
        for index, keysym in enumerate(keysyms):
            at = start + index * every
            keycode = self.keycode(keysym)
            timeline += [(at, "down", keycode), (at + hold, "up", keycode)]
        return timeline

    def text_strokes(self, characters, every, hold, start=0.0):
        """The same for characters of the main keyboard, Shift held around
        those that need it."""
        timeline = []
        shift = self.keycode("Shift_L")
        for index, character in enumerate(characters):
            at = start + index * every
            keycode, shifted = self.character_key(character)
            if shifted:
                timeline += [(at - 0.002, "down", shift), (at + hold + 0.002, "up", shift)]
            timeline += [(at, "down", keycode), (at + hold, "up", keycode)]
        return timeline

    def play(self, timeline):
        """Sends each entry of timeline at its time, in seconds from now: (at,
        "down" or "up", keycode), or (at, "click", (x, y)) for a click at a
        screen position. Returns when the last is sent."""
        started = time.perf_counter()
        for at, action, argument in sorted(timeline, key=lambda entry: entry[0]):
            time.sleep(max(0.0, started + at - time.perf_counter()))
            if action == "click":
                self.display.click_at(*argument)
            else:
                self.display.send_key(argument, action == "down")


class TypistTestCase(CalculatorTestCase):
    """A freshly started calculator with the keyboard focus, and a typist on
    its display in self.typist."""

    # Long enough for every key sent to have run and for a key run twice, or
    # held down by a lost release, to show.
    SETTLE = 1.0

    def setUp(self):
        super().setUp()
        self.typist = Typist()
        self.addCleanup(self.typist.close)
        self.calculator.focus()

    def display(self):
        return self.calculator.text("编辑框1")

    def settled(self):
        """The display once every key sent has been worked off."""
        time.sleep(self.SETTLE)
        return self.display()
