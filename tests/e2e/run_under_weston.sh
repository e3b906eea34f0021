#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command with a Wayland compositor of its own: Weston on a private
# runtime directory and socket, and a private session D-Bus with the
# accessibility bus that activation starts on first use.
#   run_under_weston.sh headless COMMAND [ARG...]   no input devices at all
#   run_under_weston.sh x11 COMMAND [ARG...]        nested in the X display
#                                                    $DISPLAY, whose pointer
#                                                    and keyboard it takes
# Weston runs with its debug protocol, so that weston-debug can show the
# scene graph and the protocol, and weston-screenshooter can take pictures.
# Gives the command's exit status; Weston goes away with it.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 headless|x11 COMMAND [ARG...]" >&2
  exit 2
fi
backend=$1
shift
case "$backend" in
  headless | x11) ;;
  *) echo "unknown backend: $backend" >&2; exit 2 ;;
esac
screen=${QUORVIX_WESTON_SCREEN:-1024x768}

scratch=$(mktemp -d)
chmod 700 "$scratch"
weston_pid=
cleanup() {
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

export XDG_RUNTIME_DIR="$scratch"
socket=wayland-quorvix
# --use-pixman: a renderer that the screenshooter can read back.
XDG_RUNTIME_DIR="$scratch" weston --backend="$backend-backend.so" --use-pixman \
  --socket="$socket" --width="${screen%x*}" --height="${screen#*x}" \
  --idle-time=0 --no-config --debug </dev/null >"$scratch/weston.log" 2>&1 &
weston_pid=$!

# The desktop shell's panel is Weston's own first client: once it is up,
# Weston takes clients.
for _ in $(seq 1 1000); do
  if [ -S "$scratch/$socket" ] && grep -q "launching '.*weston-desktop-shell'" "$scratch/weston.log"; then
    break
  fi
  if ! kill -0 "$weston_pid" 2>/dev/null; then
    echo "Weston did not start:" >&2
    cat "$scratch/weston.log" >&2
    exit 1
  fi
  sleep 0.01
done
if [ ! -S "$scratch/$socket" ]; then
  echo "Weston made no socket within 10 s" >&2
  cat "$scratch/weston.log" >&2
  exit 1
fi
export WAYLAND_DISPLAY=$socket
export QUORVIX_WESTON_BACKEND=$backend

unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

status=0
dbus-run-session -- "$@" || status=$?
exit "$status"
