#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures the calculator's start-up on a display of its own (Xvfb, no window
# manager): the time from starting the process to the MapNotify of its window,
# and the peak resident memory (VmHWM) once the window is up and painted.
# Prints every run and the median, minimum and maximum.
#   tools/measure-startup.sh [--accessibility] [RUNS [BINARY]]
# RUNS defaults to 9, BINARY to build/app/quorvix. --accessibility starts the
# program with its accessibility bridge on, as the end-to-end tests do.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

accessibility=0
if [ "${1:-}" = --accessibility ]; then
  accessibility=1
  shift
fi
runs=${1:-9}
binary=${2:-$root/build/app/quorvix}
if [ ! -x "$binary" ]; then
  echo "no calculator at $binary: build it first (./run.sh, or cmake --build <dir> --target quorvix)" >&2
  exit 1
fi
binary=$(cd "$(dirname "$binary")" && pwd)/$(basename "$binary")

# Debian's python3 carries pyatspi, which the harness imports.
exec "$root/tests/e2e/run_under_xvfb.sh" /usr/bin/python3 - "$root/tests/e2e" "$binary" "$runs" \
  "$accessibility" <<'PYTHON'
import statistics
import sys
import time

harness_dir, binary, runs, accessibility = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4] == "1"
sys.path.insert(0, harness_dir)
import harness  # noqa: E402

SETTLE_SECONDS = 0.5  # after the map: first paint done, event loop idle

map_ms, peak_kib = [], []
for run in range(1, runs + 1):
    calculator = harness.Calculator(binary=binary, accessibility=accessibility)
    try:
        calculator.start()
        time.sleep(SETTLE_SECONDS)
        peak = calculator.peak_memory_kib()
        code = calculator.close_by_escape()
    finally:
        calculator.kill()
    if code != 0:
        sys.exit(f"run {run}: exit code {code}")
    elapsed = (calculator.mapped_at - calculator.started_at) * 1000
    map_ms.append(elapsed)
    peak_kib.append(peak)
    print(f"run {run}: mapped after {elapsed:.1f} ms, VmHWM {peak} kB", flush=True)

print(f"accessibility bridge {'on' if accessibility else 'off'}, {runs} runs")
print(f"start to mapped window: median {statistics.median(map_ms):.1f} ms"
      f" (min {min(map_ms):.1f}, max {max(map_ms):.1f})")
print(f"peak memory VmHWM: median {statistics.median(peak_kib):.0f} kB"
      f" (min {min(peak_kib)}, max {max(peak_kib)})")
PYTHON
