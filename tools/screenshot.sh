#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the calculator on a display of its own (Xvfb) and saves a PNG of its
# window, the client area as the program draws it (there is no window manager,
# so no frame).
#   tools/screenshot.sh [--page 1] [OUTPUT.png [BINARY]]
# OUTPUT defaults to docs/screenshot.png, BINARY to build/app/quorvix (run
# ./run.sh or build the quorvix target first). --page 1 clicks the "→" strip
# first and shows the letter and base keys.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" = --inside ]; then
  # Second stage, on the private display.
  output=$2 binary=$3 page=$4
  "$binary" </dev/null &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  window=
  for _ in $(seq 1 1000); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || { echo "the calculator ended before it showed a window" >&2; exit 1; }
    sleep 0.01
  done
  [ -n "$window" ] || { echo "no window of the calculator within 10 s" >&2; exit 1; }

  if [ "$page" = 1 ]; then
    # The right-hand strip 按钮20 of page 0, at client (220, 70) size 18 x 176;
    # then the pointer goes off the window so that no key is drawn hovered.
    xdotool mousemove --window "$window" 229 158 click --delay 0 1 mousemove 0 0
  fi

  # The first paint follows the map closely but not at once: take pictures
  # until two in a row agree.
  scratch=$(mktemp -d)
  trap 'kill "$pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT
  import -window "$window" -strip -define png:exclude-chunks=date,time "png:$scratch/previous.png"
  for _ in $(seq 1 50); do
    sleep 0.1
    import -window "$window" -strip -define png:exclude-chunks=date,time "png:$scratch/current.png"
    if cmp -s "$scratch/previous.png" "$scratch/current.png"; then
      break
    fi
    mv "$scratch/current.png" "$scratch/previous.png"
  done
  mv "$scratch/previous.png" "$output"
  exit 0
fi

page=0
if [ "${1:-}" = --page ]; then
  page=$2
  shift 2
fi
case "$page" in
  0 | 1) ;;
  *) echo "--page takes 0 or 1" >&2; exit 2 ;;
esac
output=${1:-$root/docs/screenshot.png}
binary=${2:-$root/build/app/quorvix}
if [ ! -x "$binary" ]; then
  echo "no calculator at $binary: build it first (./run.sh, or cmake --build <dir> --target quorvix)" >&2
  exit 1
fi
mkdir -p "$(dirname "$output")"
output=$(cd "$(dirname "$output")" && pwd)/$(basename "$output")
binary=$(cd "$(dirname "$binary")" && pwd)/$(basename "$binary")

"$root/tests/e2e/run_under_xvfb.sh" "$0" --inside "$output" "$binary" "$page"
echo "saved $output"
