# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Side-by-side keyboard measurements of desktop calculators on one X
server. Run by bench/keyboard.sh, which starts the server (no window manager)
and the session bus; this script launches every program at once, lays their
windows side by side so that none covers another, and measures them in turns
(each round gives every program one trial, so a slow phase of the machine
falls on all of them alike).

Keys are raw XTest presses and releases with explicit hold and gap times,
to the window given the input focus; keypad keys with Num Lock on.

For each program:
  latency   an isolated keypad 5: from the XTest press to the first change
            of the window's pixels, found by polling the window's image
            (GetImage in a tight loop; a change no wider than a text caret,
            which may blink, does not count); --presses presses, 0.7 s apart
  in bursts the same for every key of --rounds bursts of 8 keypad digits at
            150 ms a key (held 50 ms): each change of the pixels goes to the
            oldest press before it that has none yet
  bursts    --rounds bursts of 8 keypad digits at 100 ms and at 60 ms a key
            (press to press; held half of that); a burst is exact when the
            window's image once it has settled equals the image after typing
            the same digits slowly (--slow ms a key), which differs from the
            cleared window's image. Both start from the cleared window.
  with backspaces
            the same for --rounds bursts of 12<34<56<78 and 9<<12345<6 ("<"
            is Backspace), in turn, at 120 and at 60 ms a key
For quorvix also bursts from the digit row, bursts of the letters a-f in
base 16 (switched by clicks on the page strip and the base-16 key first), and
mixed input: the digit-row keys 2 and 5 80 ms apart and a click on the
base-16 key 50 ms after the 5, exact when it ends as with the same input
slowly.
"""

import argparse
import os
import random
import statistics
import subprocess
import sys
import time

from Xlib import X, XK, display as xdisplay
from Xlib.ext import xtest

from desktop_bench import Watcher, stop

# Client positions of quorvix's keys, from the layout: the key page starts at
# y = 62; each key's centre.
QUORVIX_CLEAR = (72 + 48 // 2, 62 + 8 + 32 // 2)
QUORVIX_NEXT_PAGE = (220 + 18 // 2, 62 + 8 + 176 // 2)
QUORVIX_PREVIOUS_PAGE = (0 + 18 // 2, 62 + 8 + 176 // 2)
QUORVIX_BASE_16 = (118 + 96 // 2, 62 + 144 + 40 // 2)
QUORVIX_BASE_10 = (20 + 96 // 2, 62 + 144 + 40 // 2)

# How each program's display is cleared: a key, or a click in its window.
CLEAR = {
    "quorvix": ("click", QUORVIX_CLEAR),
    "galculator": ("key", "Escape"),
    "kcalc": ("key", "Escape"),
    "speedcrunch": ("key", "Escape"),
    "qalculate-gtk": ("key", "Escape"),
    "gnome-calculator": ("key", "Escape"),
    "xcalc": ("key", "Delete"),
}

KEYPAD = {str(digit): f"KP_{digit}" for digit in range(10)}
DIGIT_ROW = {str(digit): str(digit) for digit in range(10)}
LETTERS = {letter: letter.lower() for letter in "ABCDEF"}
KEYPAD_AND_BACKSPACE = dict(KEYPAD, **{"<": "BackSpace"})
BACKSPACE_BURSTS = ("12<34<56<78", "9<<12345<6")

BURST_LATENCY_INTERVAL = 0.150  # s from press to press
BURST_LATENCY_HOLD = 0.050
BACKSPACE_INTERVALS = (120, 60)  # ms a key

# The mixed input: the digit-row 2 and 5 80 ms apart, a click on the base-16
# key 50 ms after the 5.
MIXED_KEYS = (("2", 0.0), ("5", 0.080))
MIXED_CLICK_AT = 0.130
MIXED_HOLD = 0.040

GOAL_BURSTS = 10  # every one of at least this many bursts exact

SETTLE_AFTER_BURST = 0.6  # s before the settled image is looked for
STABLE_FOR = 0.25         # s an image must stay the same to count as settled
SETTLE_LIMIT = 5.0        # s


def changed_width(before, after, width):
    """How many pixel columns wide the region is where two same-sized
    images (ZPixmap, 4 bytes a pixel) differ; 0 when they are equal."""
    if before == after:
        return 0
    stride = width * 4
    left, right = width, -1
    for row in range(0, len(before), stride):
        a, b = before[row:row + stride], after[row:row + stride]
        if a == b:
            continue
        # The lowest and highest differing byte, from the XOR of the rows as
        # one big integer (little-endian: byte i is bits 8i..8i+7).
        diff = int.from_bytes(a, "little") ^ int.from_bytes(b, "little")
        low = ((diff & -diff).bit_length() - 1) // 8
        high = (diff.bit_length() - 1) // 8
        left, right = min(left, low // 4), max(right, high // 4)
    return right - left + 1


def same_picture(before, after, width):
    """Equal but for a blinking text caret (a change at most 2 pixels wide)."""
    return changed_width(before, after, width) <= 2


class Keyboard:
    def __init__(self, connection):
        self.display = connection

    def keycode(self, keysym_name):
        keysym = XK.string_to_keysym(keysym_name)
        code = self.display.keysym_to_keycode(keysym)
        if not code:
            raise RuntimeError(f"no key carries {keysym_name}")
        return code

    def num_lock_on(self):
        if not self.display.screen().root.query_pointer().mask & X.Mod2Mask:
            self.stroke(self.keycode("Num_Lock"), 0.03)
            time.sleep(0.05)
        if not self.display.screen().root.query_pointer().mask & X.Mod2Mask:
            raise RuntimeError("Num Lock does not come on")

    def down(self, code):
        xtest.fake_input(self.display, X.KeyPress, code)
        self.display.sync()

    def up(self, code):
        xtest.fake_input(self.display, X.KeyRelease, code)
        self.display.sync()

    def stroke(self, code, hold):
        self.down(code)
        time.sleep(hold)
        self.up(code)

    def type(self, codes, interval, hold):
        """Presses the keys interval s apart (press to press), each held hold s."""
        start = time.perf_counter()
        for index, code in enumerate(codes):
            due = start + index * interval
            time.sleep(max(0.0, due - time.perf_counter()))
            self.down(code)
            time.sleep(max(0.0, due + hold - time.perf_counter()))
            self.up(code)


class Program:
    def __init__(self, name, command):
        self.name = name
        self.command = command
        self.process = None
        self.window = None
        self.width = self.height = 0
        self.latency_ms = []
        self.misses = 0
        self.burst_latency_ms = []
        self.burst_misses = 0
        self.exact = {}       # (kind, interval ms) -> exact bursts
        self.tried = {}       # (kind, interval ms) -> bursts
        self.references = {}  # (kind, text) -> image

    def grab(self):
        return self.window.get_image(0, 0, self.width, self.height, X.ZPixmap,
                                     0xFFFFFFFF).data


def settled(program, limit=SETTLE_LIMIT):
    """The window's image once it stays the same for STABLE_FOR seconds."""
    deadline = time.perf_counter() + limit
    last = program.grab()
    while time.perf_counter() < deadline:
        time.sleep(STABLE_FOR)
        current = program.grab()
        if same_picture(last, current, program.width):
            return current
        last = current
    return last


class Bench:
    def __init__(self, display_name, args):
        self.args = args
        self.connection = xdisplay.Display(display_name)
        self.root = self.connection.screen().root
        self.keyboard = Keyboard(self.connection)
        self.watcher = Watcher(display_name)

    def launch_all(self, programs, env):
        x, y, row_height = 10, 10, 0
        screen = self.connection.screen()
        for program in programs:
            self.watcher.drain()
            program.process = subprocess.Popen(program.command, env=env, stdin=subprocess.DEVNULL,
                                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            mapped, window = self.watcher.wait_for_map(time.perf_counter() + 30)
            if mapped is None:
                raise RuntimeError(f"{program.name} mapped no window within 30 s")
            program.window = self.connection.create_resource_object("window", window.id)
            time.sleep(1.0)  # let it finish its start-up and its first paint
            geometry = program.window.get_geometry()
            program.width, program.height = geometry.width, geometry.height
            if x + program.width > screen.width_in_pixels:
                x, y, row_height = 10, y + row_height + 10, 0
            # No window manager: the window goes where it is told.
            program.window.configure(x=x, y=y)
            self.connection.sync()
            x += program.width + 10
            row_height = max(row_height, program.height)
        time.sleep(1.0)

    def focus(self, program):
        self.connection.set_input_focus(program.window, X.RevertToPointerRoot, X.CurrentTime)
        self.connection.sync()
        time.sleep(0.05)

    def click(self, program, position):
        origin = program.window.translate_coords(self.root, 0, 0)
        x, y = position[0] - origin.x, position[1] - origin.y
        xtest.fake_input(self.connection, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self.connection, X.ButtonPress, 1)
        self.connection.sync()
        time.sleep(0.03)
        xtest.fake_input(self.connection, X.ButtonRelease, 1)
        # Out of every window: a key under the pointer looks different.
        screen = self.connection.screen()
        xtest.fake_input(self.connection, X.MotionNotify, x=screen.width_in_pixels - 1,
                         y=screen.height_in_pixels - 1)
        self.connection.sync()

    def clear(self, program):
        how, what = CLEAR[program.name]
        if how == "click":
            self.click(program, what)
        else:
            self.keyboard.stroke(self.keyboard.keycode(what), 0.03)
        time.sleep(0.35)

    def to_base_16(self, program):
        for position in (QUORVIX_NEXT_PAGE, QUORVIX_BASE_16, QUORVIX_PREVIOUS_PAGE):
            self.click(program, position)
            time.sleep(0.3)

    def latency_trial(self, program, code):
        self.focus(program)
        before = program.grab()
        hold = 0.05
        start = time.perf_counter()
        self.keyboard.down(code)
        released = False
        seen = None
        while time.perf_counter() - start < 2.0:
            now = time.perf_counter()
            if not released and now - start >= hold:
                self.keyboard.up(code)
                released = True
            if not same_picture(before, program.grab(), program.width):
                seen = time.perf_counter()
                break
        if not released:
            time.sleep(max(0.0, start + hold - time.perf_counter()))
            self.keyboard.up(code)
        if seen is None:
            program.misses += 1
        else:
            program.latency_ms.append((seen - start) * 1000)

    def burst_latency_trial(self, program, codes):
        """Presses codes BURST_LATENCY_INTERVAL apart and times each press to
        the first change of the pixels that no earlier press has claimed."""
        self.focus(program)
        start = time.perf_counter()
        presses = [start + index * BURST_LATENCY_INTERVAL for index in range(len(codes))]
        releases = [due + BURST_LATENCY_HOLD for due in presses]
        pressed = released = claimed = 0
        last = program.grab()
        deadline = presses[-1] + 2.0
        while claimed < len(codes) and time.perf_counter() < deadline:
            now = time.perf_counter()
            if released < pressed and now >= releases[released]:
                self.keyboard.up(codes[released])
                released += 1
            if pressed < len(codes) and now >= presses[pressed]:
                self.keyboard.down(codes[pressed])
                pressed += 1
            image = program.grab()
            if not same_picture(last, image, program.width):
                seen = time.perf_counter()
                # A change claims the oldest press made before it that has none.
                if claimed < pressed and presses[claimed] < seen:
                    program.burst_latency_ms.append((seen - presses[claimed]) * 1000)
                    claimed += 1
            last = image
        while released < pressed:
            time.sleep(max(0.0, releases[released] - time.perf_counter()))
            self.keyboard.up(codes[released])
            released += 1
        program.burst_misses += len(codes) - claimed

    def mixed_reset(self, program):
        """Back to base 10 with a cleared display, page 1 shown (clicks only)."""
        for position in (QUORVIX_BASE_10, QUORVIX_PREVIOUS_PAGE, QUORVIX_CLEAR, QUORVIX_NEXT_PAGE):
            self.click(program, position)
            time.sleep(0.3)
        settled(program)

    def mixed_input(self, program, slow):
        """The mixed input, at its times or (slow) 0.3 s apart."""
        codes = [self.keyboard.keycode(DIGIT_ROW[key]) for key, _ in MIXED_KEYS]
        start = time.perf_counter()
        step = 0.3 if slow else None
        for index, (code, (_, at)) in enumerate(zip(codes, MIXED_KEYS)):
            due = start + (index * step if slow else at)
            time.sleep(max(0.0, due - time.perf_counter()))
            self.keyboard.down(code)
            time.sleep(max(0.0, due + MIXED_HOLD - time.perf_counter()))
            self.keyboard.up(code)
        due = start + (len(codes) * step if slow else MIXED_CLICK_AT)
        time.sleep(max(0.0, due - time.perf_counter()))
        self.click(program, QUORVIX_BASE_16)

    def mixed_trial(self, program):
        self.focus(program)
        key = ("mixed", 0)
        if ("mixed", "") not in program.references:
            self.mixed_reset(program)
            self.mixed_input(program, slow=True)
            time.sleep(SETTLE_AFTER_BURST)
            program.references[("mixed", "")] = settled(program)
        self.mixed_reset(program)
        self.mixed_input(program, slow=False)
        time.sleep(SETTLE_AFTER_BURST)
        image = settled(program)
        program.tried[key] = program.tried.get(key, 0) + 1
        if same_picture(program.references[("mixed", "")], image, program.width):
            program.exact[key] = program.exact.get(key, 0) + 1
        elif self.args.mismatches:
            write_ppm(os.path.join(self.args.mismatches, f"{program.name}-mixed-{program.tried[key]}.ppm"),
                      image, program.width, program.height)

    def reference(self, program, kind, keys, text):
        """The settled image after typing text slowly, from the cleared window."""
        self.focus(program)
        self.clear(program)
        cleared = settled(program)
        codes = [self.keyboard.keycode(keys[character]) for character in text]
        slow = self.args.slow / 1000
        self.keyboard.type(codes, slow, min(0.04, slow / 2))
        time.sleep(SETTLE_AFTER_BURST)
        image = settled(program)
        # A reference that shows nothing typed makes no burst exact.
        program.references[(kind, text)] = None if same_picture(cleared, image, program.width) else image

    def burst(self, program, kind, keys, text, interval_ms):
        self.focus(program)
        self.clear(program)
        settled(program)
        codes = [self.keyboard.keycode(keys[character]) for character in text]
        self.keyboard.type(codes, interval_ms / 1000, interval_ms / 2000)
        time.sleep(SETTLE_AFTER_BURST)
        image = settled(program)
        reference = program.references[(kind, text)]
        key = (kind, interval_ms)
        program.tried[key] = program.tried.get(key, 0) + 1
        if reference is not None and same_picture(reference, image, program.width):
            program.exact[key] = program.exact.get(key, 0) + 1
        elif self.args.mismatches:
            stem = os.path.join(self.args.mismatches, f"{program.name}-{kind}-{interval_ms}-{text}")
            write_ppm(f"{stem}-burst.ppm", image, program.width, program.height)
            if reference is not None:
                write_ppm(f"{stem}-slow.ppm", reference, program.width, program.height)


def write_ppm(path, image, width, height):
    """A window image (ZPixmap, blue green red and a pad byte a pixel) as a
    binary PPM picture."""
    rgb = bytearray(width * height * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = image[2::4], image[1::4], image[0::4]
    with open(path, "wb") as picture:
        picture.write(b"P6 %d %d 255\n" % (width, height) + bytes(rgb))


def burst_texts(alphabet, rounds, seed):
    """rounds texts of 8 characters; none starts with 0."""
    chooser = random.Random(seed)
    texts = []
    for _ in range(rounds):
        first = chooser.choice([c for c in alphabet if c != "0"])
        texts.append(first + "".join(chooser.choice(alphabet) for _ in range(7)))
    return texts


def percentile(values, fraction):
    ordered = sorted(values)
    index = max(0, min(len(ordered) - 1, round(fraction * len(ordered) + 0.5) - 1))
    return ordered[index]


def latency_cells(values):
    if not values:
        return f"{'none':>18}"
    return (f"{statistics.median(values):18.1f} {percentile(values, 0.9):6.1f}  "
            f"{f'({min(values):.1f} - {max(values):.1f})':<15} {len(values):>3}")


def exact_cell(program, key, width=15):
    return f"{f'{program.exact.get(key, 0)}/{program.tried.get(key, 0)}':>{width}}"


def print_table(programs, title, latencies, misses, columns):
    """One row a program: the latencies in ms of latencies(program), the
    exact bursts of each (header, key) column and, when misses(program) says
    so, the presses that changed nothing."""
    header = f"{title:<17} {'latency ms: median':>18} {'p90':>6}  {'(min - max)':<15} {'n':>3}"
    for column, _ in columns:
        header += f" {column:>15}"
    print(header)
    for program in programs:
        line = f"{program.name:<17} {latency_cells(latencies(program))}"
        for _, key in columns:
            line += " " + exact_cell(program, key)
        print(line + misses(program))


def report(programs, intervals):
    quorvix = programs[0]
    print()
    print_table(programs, "program", lambda program: program.latency_ms,
                lambda program: (f"  ({program.misses} presses changed nothing in 2 s)"
                                 if program.misses else ""),
                [(f"exact at {interval} ms", ("keypad", interval)) for interval in intervals])
    print()
    print_table(programs, f"in {round(BURST_LATENCY_INTERVAL * 1000)} ms bursts",
                lambda program: program.burst_latency_ms,
                lambda program: (f"  ({program.burst_misses} presses with no change of their own)"
                                 if program.burst_misses else ""),
                [(f"with <, {interval} ms", ("backspace", interval))
                 for interval in BACKSPACE_INTERVALS])
    extra = [key for key in quorvix.tried if key[0] not in ("keypad", "backspace")]
    if extra:
        print()
        print(f"{quorvix.name} from the main keyboard, and mixed with a click:")
        for kind, interval in sorted(extra):
            speed = f"{interval:>4} ms a key" if interval else "  2 5 and a click"
            print(f"  {kind:<10} {speed}: "
                  f"{quorvix.exact.get((kind, interval), 0)}/{quorvix.tried[(kind, interval)]} exact")
    print()
    print(f"ratios {quorvix.name} / other, median latency (below 1: {quorvix.name} is faster)")
    for peer in programs[1:]:
        if quorvix.latency_ms and peer.latency_ms:
            ratio = statistics.median(quorvix.latency_ms) / statistics.median(peer.latency_ms)
            print(f"  {peer.name:<17} {ratio:6.2f}")
    print()
    goals = []
    for kind, speeds in (("keypad", intervals), ("digit row", intervals), ("letters", intervals),
                         ("backspace", BACKSPACE_INTERVALS), ("mixed", (0,))):
        for interval in speeds:
            key = (kind, interval)
            if key in quorvix.tried:
                exact, tried = quorvix.exact.get(key, 0), quorvix.tried[key]
                what = "mixed input" if kind == "mixed" else (
                    f"{'bursts with backspaces' if kind == 'backspace' else kind + ' bursts'} "
                    f"at {interval} ms a key")
                goals.append((f"{what} exact: {exact}/{tried} (goal {GOAL_BURSTS}/{GOAL_BURSTS})",
                              exact == tried and tried >= GOAL_BURSTS))
    for name, values, misses in (("latency", quorvix.latency_ms, quorvix.misses),
                                 ("latency in bursts", quorvix.burst_latency_ms, quorvix.burst_misses)):
        if values:
            median = statistics.median(values)
            p90 = percentile(values, 0.9)
            goals.append((f"median {name} {median:.1f} ms, at most 115 ms ({median / 115:.2f} of it)",
                          median <= 115 and not misses))
            goals.append((f"p90 {name} {p90:.1f} ms, at most 130 ms ({p90 / 130:.2f} of it)",
                          p90 <= 130))
    for goal, met in goals:
        print(f"{'met    ' if met else 'NOT met'}  {goal}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--display", required=True)
    parser.add_argument("--presses", type=int, default=24, help="isolated presses per program")
    parser.add_argument("--rounds", type=int, default=10, help="bursts per speed and program")
    parser.add_argument("--slow", type=float, default=300, help="ms a key of the reference typing")
    parser.add_argument("--seed", type=int, default=17)
    parser.add_argument("--mismatches", metavar="DIRECTORY",
                        help="keeps the images of every burst that is not exact there")
    parser.add_argument("programs", nargs="+", metavar="NAME=COMMAND",
                        help="the first is quorvix, compared with the others")
    args = parser.parse_args()
    if args.presses < 24:
        parser.error("the median and p90 need at least 24 presses")

    programs = []
    for argument in args.programs:
        name, _, command = argument.partition("=")
        if name not in CLEAR:
            parser.error(f"no way to clear {name} is known")
        programs.append(Program(name, command.split()))
    quorvix = programs[0]
    env = dict(os.environ, DISPLAY=args.display)
    bench = Bench(args.display, args)
    intervals = (100, 60)
    try:
        bench.launch_all(programs, env)
        bench.keyboard.num_lock_on()
        five = bench.keyboard.keycode("KP_5")
        print(f"latency: {args.presses} presses ...", file=sys.stderr)
        for press in range(args.presses):
            for program in programs:
                if press % 8 == 0:
                    bench.focus(program)
                    bench.clear(program)
                bench.latency_trial(program, five)
            time.sleep(0.7)
        latency_texts = burst_texts("0123456789", args.rounds, args.seed + 3)
        for round_index, text in enumerate(latency_texts):
            print(f"latency in bursts: round {round_index + 1} of {args.rounds} ...", file=sys.stderr)
            codes = [bench.keyboard.keycode(KEYPAD[digit]) for digit in text]
            for program in programs:
                bench.focus(program)
                bench.clear(program)
                settled(program)
                bench.burst_latency_trial(program, codes)
        kinds = [("keypad", KEYPAD, programs, burst_texts("0123456789", args.rounds, args.seed),
                  intervals)]
        kinds.append(("backspace", KEYPAD_AND_BACKSPACE, programs,
                      [BACKSPACE_BURSTS[index % 2] for index in range(args.rounds)],
                      BACKSPACE_INTERVALS))
        kinds.append(("digit row", DIGIT_ROW, [quorvix],
                      burst_texts("0123456789", args.rounds, args.seed + 1), intervals))
        kinds.append(("letters", LETTERS, [quorvix], burst_texts("ABCDEF", args.rounds, args.seed + 2),
                      intervals))
        for kind, keys, players, texts, speeds in kinds:
            if kind == "letters":
                bench.focus(quorvix)
                bench.to_base_16(quorvix)
            for round_index, text in enumerate(texts):
                print(f"{kind}: round {round_index + 1} of {args.rounds} ...", file=sys.stderr)
                for program in players:
                    if (kind, text) not in program.references:
                        bench.reference(program, kind, keys, text)
                for interval in speeds:
                    for program in players:
                        bench.burst(program, kind, keys, text, interval)
        # Still in base 16; the mixed input clicks on page 1.
        bench.focus(quorvix)
        bench.click(quorvix, QUORVIX_NEXT_PAGE)
        time.sleep(0.3)
        for round_index in range(args.rounds):
            print(f"mixed: round {round_index + 1} of {args.rounds} ...", file=sys.stderr)
            bench.mixed_trial(quorvix)
    finally:
        for program in programs:
            if program.process is not None:
                stop(program.process)
    report(programs, intervals)


if __name__ == "__main__":
    main()
