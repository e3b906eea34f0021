#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Quorvix beside the calculators a user would pick instead (xcalc, galculator,
# SpeedCrunch, KCalc) and beside a bare Qt 6 window (one QWidget of the
# calculator's size, built here from a few lines of source): launch to mapped
# window, peak resident memory, the private memory of a second instance and
# idle CPU for each, and the CPU share of a backspace wait for quorvix, all in
# one run on one Xvfb. Prints a table and the ratios of quorvix to each other
# program.
#
#   bench/desktop.sh [--runs N] [--idle SECONDS] ...   (options of desktop_bench.py)
#
# Installs what is missing (tools/install-packages.sh run bench). Measures
# $QUORVIX when it is set, else a Release build it makes in build-bench/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-packages.sh run bench

quorvix=${QUORVIX:-}
if [ -z "$quorvix" ]; then
  cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build-bench --parallel "$(nproc)" --target quorvix >/dev/null
  quorvix=build-bench/app/quorvix
fi
quorvix=$(realpath "$quorvix")

scratch=$(mktemp -d)
server_pid=
bus_pid=
cleanup() {
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# The floor Qt itself sets: one top-level QWidget of the calculator's size,
# shown, and the event loop; built as a Release build would be.
cat >"$scratch/bare_qt_window.cpp" <<'SOURCE'
#include <QApplication>
#include <QWidget>
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(244, 278);
  window.show();
  return application.exec();
}
SOURCE
# shellcheck disable=SC2046  # pkg-config gives several words on purpose
g++ -std=c++20 -O2 -DNDEBUG -fPIC -o "$scratch/bare-qt-window" "$scratch/bare_qt_window.cpp" \
  $(pkg-config --cflags --libs Qt6Widgets)

# One X server for every program; -displayfd picks a free display and writes
# its number once the server accepts connections.
exec {display_fd}>"$scratch/display"
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp -noreset \
  >"$scratch/xvfb.log" 2>&1 &
server_pid=$!
exec {display_fd}>&-
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  sleep 0.05
done
[ -s "$scratch/display" ] || { cat "$scratch/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
display=":$(tr -d '[:space:]' <"$scratch/display")"

# A fresh home and session bus, as a desktop login would give; the warm-up
# round lets each program write its first-run settings there.
mkdir -p "$scratch/home" "$scratch/run"
chmod 700 "$scratch/run"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" LANG=C.UTF-8
unset LC_ALL QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY
bus_info=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus_info")
bus_pid=$(sed -n 2p <<<"$bus_info")

echo "peers: $(dpkg-query -W -f='${Package} ${Version}  ' x11-apps galculator speedcrunch kcalc)"
echo "quorvix: $(git rev-parse --short HEAD 2>/dev/null || echo unknown), $(nproc) cores"
/usr/bin/python3 bench/desktop_bench.py --display "$display" "$@" \
  "quorvix=$quorvix" "bare-qt=$scratch/bare-qt-window" xcalc=xcalc galculator=galculator speedcrunch=speedcrunch kcalc=kcalc
