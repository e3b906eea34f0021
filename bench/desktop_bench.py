# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Side-by-side start-up, memory and idle measurements of desktop calculators
on one X server. Run by bench/desktop.sh, which starts the server and the
session bus; this script only launches, watches and measures.

For each program:
  launch to map   wall time from just before fork until the X server reports
                  MapNotify of the program's first top-level window (the root
                  window is watched with SubstructureNotify, so no polling);
                  one warm-up round, then --runs timed rounds
  first paint     wall time from just before fork until the first drawing
                  into that window: a DAMAGE object is made for every
                  top-level window as soon as its CreateNotify arrives, and the
                  first DamageNotify of the mapped one marks the paint (a
                  window whose server-drawn background counts as drawing shows
                  its map here)
  VmHWM           peak resident set of the process, from /proc/PID/status at
                  the end of the idle run
  second instance private memory (Private_Clean + Private_Dirty of
                  /proc/PID/smaps_rollup) of an instance started while a first
                  one runs, --settle seconds after its map: what one more
                  window costs once the toolkit's pages are shared; the median
                  of --second-runs rounds
  idle CPU        user + system time over --idle seconds with nobody touching
                  the window, summed over the process's threads from
                  /proc/PID/task/*/schedstat (nanoseconds; /proc/PID/stat only
                  counts 10 ms ticks)
For quorvix alone, the CPU share during backspace waits: the backspace key is
clicked every --backspace-period seconds, which keeps a wait running the whole
time, and the process's CPU time is divided by the wall time.

The programs named bare-qt and bare-qt-label, when given, are the floor Qt
itself sets: one QWidget of the calculator's size, empty, and with one QLabel
(the first text, its font and the accessibility bridge that the label's text
brings); the start-up and memory goals are ratios to them.
"""

import argparse
import os
import select
import signal
import statistics
import subprocess
import sys
import time

from Xlib import X, display as xdisplay
from Xlib.ext import damage, xtest

# Where the backspace key lies in the calculator's client area, in logical
# pixels: the key page starts at y = 62, the key at (20, 8) on it, 48 x 32.
BACKSPACE_CENTRE = (20 + 48 // 2, 62 + 8 + 32 // 2)


def cpu_by_thread(pid):
    """Gives {thread id: CPU nanoseconds} for the live threads of pid."""
    times = {}
    task_dir = f"/proc/{pid}/task"
    for tid in os.listdir(task_dir):
        try:
            with open(f"{task_dir}/{tid}/schedstat") as schedstat:
                times[tid] = int(schedstat.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass  # the thread ended between listing and reading
    return times


def cpu_between(before, after):
    """CPU nanoseconds spent between two cpu_by_thread readings; a thread
    that began in between counts in full, one that ended is lost (counted
    in lost_threads)."""
    spent = sum(ns - before.get(tid, 0) for tid, ns in after.items())
    lost_threads = len(set(before) - set(after))
    return spent, lost_threads


def private_kib(pid):
    """Private_Clean + Private_Dirty of pid, in KiB."""
    private = 0
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        for line in rollup:
            if line.startswith(("Private_Clean:", "Private_Dirty:")):
                private += int(line.split()[1])
    return private


def vm_hwm_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError(f"no VmHWM for {pid}")


class Watcher:
    """One X connection that sees every top-level window being created, mapped
    and first drawn into."""

    def __init__(self, display_name):
        self.display = xdisplay.Display(display_name)
        if not self.display.has_extension(damage.extname):
            raise RuntimeError("the X server has no DAMAGE extension")
        self.display.damage_query_version()
        # A window may be gone before its damage object is made; that error
        # needs no report.
        self.display.set_error_handler(lambda *error: None)
        self.damage_event = self.display.extension_event.DamageNotify
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.display.sync()
        self.drawn_at = {}  # window id: time of its first DamageNotify

    def drain(self):
        while self.display.pending_events():
            self.display.next_event()
        self.drawn_at = {}

    def _next_events(self, deadline):
        """The events that have come, waiting for some until the deadline."""
        fd = self.display.fileno()
        while not self.display.pending_events():
            remaining = deadline - time.perf_counter()
            if remaining <= 0:
                return
            select.select([fd], [], [], remaining)
        while self.display.pending_events():
            event = self.display.next_event()
            now = time.perf_counter()
            if event.type == X.CreateNotify and not event.override:
                event.window.damage_create(damage.DamageReportNonEmpty)
                self.display.flush()
            elif event.type == self.damage_event:
                self.drawn_at.setdefault(event.drawable.id, now)
            yield now, event

    def wait_for_map(self, deadline):
        """Gives (time of arrival, window) of the next MapNotify of a normal
        top-level window, or (None, None) at the deadline."""
        while time.perf_counter() < deadline:
            for now, event in self._next_events(deadline):
                if event.type == X.MapNotify and not event.override:
                    return now, event.window
        return None, None

    def wait_for_paint(self, window, deadline):
        """The time of the first drawing into window, or None at the deadline."""
        while window.id not in self.drawn_at and time.perf_counter() < deadline:
            for _ in self._next_events(deadline):
                pass
        return self.drawn_at.get(window.id)

    def client_origin(self, window):
        origin = window.translate_coords(self.root, 0, 0)
        return -origin.x, -origin.y

    def click(self, x, y):
        xtest.fake_input(self.display, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self.display, X.ButtonPress, 1)
        xtest.fake_input(self.display, X.ButtonRelease, 1)
        self.display.sync()


class Program:
    def __init__(self, name, command):
        self.name = name
        self.command = command
        self.launch_ms = []
        self.paint_ms = []
        self.vm_hwm_kib = None
        self.second_private_kib = []
        self.idle_cpu_ms = None
        self.idle_lost_threads = 0
        self.backspace_share = None


def launch(watcher, program, env, paint=False):
    """Starts the program and waits for its window; gives (process, ms to the
    map, window), and with paint also the ms to the first paint (None when no
    drawing came within 5 s of the map)."""
    watcher.drain()
    start = time.perf_counter()
    process = subprocess.Popen(program.command, env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped, window = watcher.wait_for_map(start + 30)
    if mapped is None:
        stop(process)
        raise RuntimeError(f"{program.name} mapped no window within 30 s")
    if not paint:
        return process, (mapped - start) * 1000, window
    drawn = watcher.wait_for_paint(window, mapped + 5)
    painted_ms = (drawn - start) * 1000 if drawn is not None else None
    return process, (mapped - start) * 1000, window, painted_ms


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def measure_launch(watcher, program, env, settle):
    """One launch: ms to the map and to the first paint; the program is ended
    after settle seconds."""
    process, ms, _, painted_ms = launch(watcher, program, env, paint=True)
    time.sleep(settle)  # let it finish its start-up before it is ended
    stop(process)
    time.sleep(0.2)
    return ms, painted_ms


def measure_second_instance(watcher, program, env, settle):
    """Private KiB of a second instance started while a first one runs."""
    first, _, _ = launch(watcher, program, env)
    try:
        time.sleep(settle)
        second, _, _ = launch(watcher, program, env)
        try:
            time.sleep(settle)
            return private_kib(second.pid)
        finally:
            stop(second)
    finally:
        stop(first)
        time.sleep(0.2)


def measure_idle(watcher, program, env, settle, idle_seconds):
    process, _, _ = launch(watcher, program, env)
    try:
        time.sleep(settle)
        before = cpu_by_thread(process.pid)
        time.sleep(idle_seconds)
        after = cpu_by_thread(process.pid)
        spent, program.idle_lost_threads = cpu_between(before, after)
        program.idle_cpu_ms = spent / 1e6 * (10.0 / idle_seconds)
        program.vm_hwm_kib = vm_hwm_kib(process.pid)
    finally:
        stop(process)


def measure_backspace(watcher, program, env, settle, seconds, period):
    process, _, window = launch(watcher, program, env)
    try:
        time.sleep(settle)
        left, top = watcher.client_origin(window)
        x, y = left + BACKSPACE_CENTRE[0], top + BACKSPACE_CENTRE[1]
        before = cpu_by_thread(process.pid)
        start = time.perf_counter()
        next_click = start
        while next_click < start + seconds:
            watcher.click(x, y)
            next_click += period
            time.sleep(max(0.0, next_click - time.perf_counter()))
        wall = time.perf_counter() - start
        spent, _ = cpu_between(before, cpu_by_thread(process.pid))
        program.backspace_share = spent / 1e9 / wall
    finally:
        stop(process)


def ratio(mine, theirs):
    if mine is None or theirs is None or theirs == 0:
        return "n/a"
    return f"{mine / theirs:.2f}"


def median_or_none(values):
    return statistics.median(values) if values else None


def spread(values):
    if not values:
        return "n/a"
    return (f"{statistics.median(values):6.1f} ({min(values):.1f} - {max(values):.1f}) "
            f"{len(values)}")


def report(programs, quorvix, idle_seconds):
    print()
    print(f"{'program':<14} {'launch to map, ms':>25} {'to first paint, ms':>25} {'VmHWM MiB':>10} "
          f"{'2nd private MiB':>16} {'idle CPU ms/10 s':>17}")
    print(f"{'':<14} {'median (min - max) n':>25} {'median (min - max) n':>25} {'':>10} "
          f"{'median (n)':>16}")
    for program in programs:
        second = median_or_none(program.second_private_kib)
        second_text = (f"{second / 1024:.2f} ({len(program.second_private_kib)})"
                       if second is not None else "n/a")
        lost = f" ({program.idle_lost_threads} threads ended)" if program.idle_lost_threads else ""
        print(f"{program.name:<14} {spread(program.launch_ms):>25} {spread(program.paint_ms):>25} "
              f"{program.vm_hwm_kib / 1024:10.2f} {second_text:>16} "
              f"{program.idle_cpu_ms:17.3f}{lost}")
    print()
    if quorvix.backspace_share is not None:
        print(f"quorvix during backspace waits: {quorvix.backspace_share * 100:.2f} % of one core")
    print(f"(idle CPU measured over {idle_seconds:g} s and given per 10 s)")
    print()
    print("ratios quorvix / other (below 1: quorvix is faster or lighter)")
    print(f"{'other':<14} {'map':>7} {'paint':>7} {'VmHWM':>7} {'2nd priv':>9} {'idle CPU':>9}")
    for peer in programs:
        if peer is quorvix:
            continue
        print(f"{peer.name:<14} "
              f"{ratio(median_or_none(quorvix.launch_ms), median_or_none(peer.launch_ms)):>7} "
              f"{ratio(median_or_none(quorvix.paint_ms), median_or_none(peer.paint_ms)):>7} "
              f"{ratio(quorvix.vm_hwm_kib, peer.vm_hwm_kib):>7} "
              f"{ratio(median_or_none(quorvix.second_private_kib), median_or_none(peer.second_private_kib)):>9} "
              f"{ratio(quorvix.idle_cpu_ms, peer.idle_cpu_ms):>9}")
    by_name = {program.name: program for program in programs}
    goals = []
    launch = statistics.median(quorvix.launch_ms)
    paint = median_or_none(quorvix.paint_ms)
    if "bare-qt-label" in by_name:
        floor = by_name["bare-qt-label"]
        floor_map = statistics.median(floor.launch_ms)
        floor_paint = median_or_none(floor.paint_ms)
        if paint is not None and floor_paint:
            goals.append((f"first paint at most 1.05 x the bare Qt window with a label "
                           f"({paint / floor_paint:.2f})", paint <= 1.05 * floor_paint))
        goals.append((f"MapNotify at most 1.25 x the bare Qt window with a label "
                      f"({launch / floor_map:.2f})", launch <= 1.25 * floor_map))
        over = (quorvix.vm_hwm_kib - floor.vm_hwm_kib) / 1024
        goals.append((f"VmHWM at most the bare Qt window with a label's + 3 MiB ({over:+.2f} MiB)",
                      over <= 3.0))
    if "galculator" in by_name:
        galculator = by_name["galculator"]
        goals.append(("maps in at most half of galculator's time",
                      launch <= statistics.median(galculator.launch_ms) / 2))
        mine = median_or_none(quorvix.second_private_kib)
        theirs = median_or_none(galculator.second_private_kib)
        if mine is not None and theirs:
            goals.append((f"second instance private memory at most 0.5 x galculator's "
                          f"({mine / theirs:.3f})", mine <= 0.5 * theirs))
    goals.append(("under 1 ms CPU per 10 idle seconds", quorvix.idle_cpu_ms < 1.0))
    if quorvix.backspace_share is not None:
        goals.append(("backspace wait under 5 % of one core", quorvix.backspace_share < 0.05))
    print()
    for goal, met in goals:
        print(f"{'met    ' if met else 'NOT met'}  {goal}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--display", required=True)
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--idle", type=float, default=10.0, help="idle seconds")
    parser.add_argument("--settle", type=float, default=1.0,
                        help="seconds between the map and a measurement")
    parser.add_argument("--second-runs", type=int, default=3,
                        help="rounds of the second-instance measurement")
    parser.add_argument("--backspace-seconds", type=float, default=5.0)
    parser.add_argument("--backspace-period", type=float, default=0.1)
    parser.add_argument("programs", nargs="+", metavar="NAME=COMMAND",
                        help="the first is the calculator compared with the others")
    args = parser.parse_args()
    if args.runs < 7:
        parser.error("the median and spread need at least 7 runs")

    programs = []
    for argument in args.programs:
        name, _, command = argument.partition("=")
        programs.append(Program(name, command.split()))
    quorvix = programs[0]
    env = dict(os.environ, DISPLAY=args.display)
    watcher = Watcher(args.display)

    # Round by round, every program once per round, so that a slow phase of the
    # machine falls on all of them alike; round 0 warms the caches and writes
    # any first-run settings, and is not counted.
    for run in range(args.runs + 1):
        print(f"launch round {run} of {args.runs} ...", file=sys.stderr)
        for program in programs:
            ms, painted_ms = measure_launch(watcher, program, env, settle=0.3)
            if run > 0:
                program.launch_ms.append(ms)
                if painted_ms is not None:
                    program.paint_ms.append(painted_ms)
    for run in range(1, args.second_runs + 1):
        print(f"second-instance round {run} of {args.second_runs} ...", file=sys.stderr)
        for program in programs:
            program.second_private_kib.append(
                measure_second_instance(watcher, program, env, args.settle))
    for program in programs:
        print(f"{program.name}: {args.idle:g} idle seconds ...", file=sys.stderr)
        measure_idle(watcher, program, env, args.settle, args.idle)
    print(f"{quorvix.name}: backspace waits ...", file=sys.stderr)
    measure_backspace(watcher, quorvix, env, args.settle, args.backspace_seconds,
                      args.backspace_period)
    report(programs, quorvix, args.idle)


if __name__ == "__main__":
    main()
