# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Real key strokes with explicit hold and gap times, as raw XTest presses of
keycodes on one X connection: a keypad key by its keysym, a character by the
key and the Shift level that type it on the server's current layout.

Keypad keys are never sent through a tool that taps Num Lock around them;
the caller switches Num Lock on once (test_keyboard.set_layout does).
"""

import time

import xlib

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
