#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a display of its own: a fresh Xvfb on a free display number
# (the server picks it, so parallel runs never collide), a private session
# D-Bus, and the accessibility bus that D-Bus activation starts on first use.
#   run_under_xvfb.sh COMMAND [ARG...]
# The screen is QUORVIX_XVFB_SCREEN (default 1280x1024x24). Gives the command's
# exit status; Xvfb and the buses go away with it.
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 COMMAND [ARG...]" >&2
  exit 2
fi
screen=${QUORVIX_XVFB_SCREEN:-1280x1024x24}

scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

# -displayfd: Xvfb chooses a free display and writes its number once it
# accepts connections. No window manager runs on it.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset \
  3>"$scratch/display" </dev/null >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!

for _ in $(seq 1 500); do
  if [ -s "$scratch/display" ] && grep -q $'\n' "$scratch/display"; then
    break
  fi
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "Xvfb did not start:" >&2
    cat "$scratch/xvfb.log" >&2
    exit 1
  fi
  sleep 0.01
done
display=$(tr -d '[:space:]' <"$scratch/display")
if [ -z "$display" ]; then
  echo "Xvfb gave no display number within 5 s" >&2
  exit 1
fi

mkdir -m 700 "$scratch/runtime"
export DISPLAY=":$display"
export XDG_RUNTIME_DIR="$scratch/runtime"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

status=0
dbus-run-session -- "$@" || status=$?
exit "$status"
