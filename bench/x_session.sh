# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the desktop benchmarks, from the top of the source tree: the
# packages and the quorvix to measure, and one X server with a fresh home and
# session bus for every program, as a desktop login would give (no window
# manager).
#   prepare_bench          installs what is missing, sets $quorvix and $scratch
#   start_x_session [XVFB_SCREEN]
#                          sets $display, exports HOME, XDG_RUNTIME_DIR and
#                          DBUS_SESSION_BUS_ADDRESS; the server, the bus and
#                          $scratch go at exit

# Measures $QUORVIX when it is set, else a Release build made in build-bench/.
prepare_bench() {
  tools/install-packages.sh run bench
  scratch=$(mktemp -d)
  quorvix=${QUORVIX:-}
  if [ -z "$quorvix" ]; then
    cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build-bench --parallel "$(nproc)" --target quorvix >/dev/null
    quorvix=build-bench/app/quorvix
  fi
  quorvix=$(realpath "$quorvix")
}

server_pid=
bus_pid=
stop_x_session() {
  if [ -n "$bus_pid" ]; then kill "$bus_pid" 2>/dev/null || true; fi
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$scratch"
}

start_x_session() {
  local screen=${1:-1280x1024x24}
  trap stop_x_session EXIT
  # -displayfd picks a free display and writes its number once the server
  # accepts connections.
  exec {display_fd}>"$scratch/display"
  Xvfb -displayfd "$display_fd" -screen 0 "$screen" -nolisten tcp -noreset \
    >"$scratch/xvfb.log" 2>&1 &
  server_pid=$!
  exec {display_fd}>&-
  for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.05
  done
  [ -s "$scratch/display" ] || { cat "$scratch/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
  # shellcheck disable=SC2034  # for the sourcing script
  display=":$(tr -d '[:space:]' <"$scratch/display")"

  mkdir -p "$scratch/home" "$scratch/run"
  chmod 700 "$scratch/run"
  export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" LANG=C.UTF-8
  unset LC_ALL QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY
  local bus_info
  bus_info=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
  DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus_info")
  export DBUS_SESSION_BUS_ADDRESS
  bus_pid=$(sed -n 2p <<<"$bus_info")
}
