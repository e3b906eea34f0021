#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Quorvix's keyboard beside the calculators a user would pick instead
# (galculator, KCalc, SpeedCrunch, Qalculate, GNOME Calculator, xcalc), all in
# one interleaved run on one Xvfb with no window manager: the key press to
# pixels latency of a keypad digit, alone and inside bursts of 8 digits at
# 150 ms a key, and how many bursts of 8 keypad digits at 100 and 60 ms a key,
# and bursts with backspaces at 120 and 60 ms a key, end with exactly the
# typed number; for quorvix also bursts from the digit row and of letters in
# base 16, and two keys with a click on a base key 50 ms after them. Prints
# the tables, the ratios and the goals.
#
#   bench/keyboard.sh [--presses N] [--rounds N] ...   (options of keyboard_bench.py)
#
# Installs what is missing (tools/install-packages.sh run bench). Measures
# $QUORVIX when it is set, else a Release build it makes in build-bench/.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=bench/x_session.sh
. bench/x_session.sh
prepare_bench
# Room for every window side by side.
start_x_session 2560x1600x24

echo "peers: $(dpkg-query -W -f='${Package} ${Version}  ' galculator kcalc speedcrunch qalculate-gtk gnome-calculator x11-apps)"
echo "quorvix: ${QUORVIX:+the given build, }source $(git rev-parse --short HEAD 2>/dev/null || echo unknown), $(nproc) cores"
/usr/bin/python3 bench/keyboard_bench.py --display "$display" "$@" \
  "quorvix=$quorvix" galculator=galculator kcalc=kcalc speedcrunch=speedcrunch \
  qalculate-gtk=qalculate-gtk gnome-calculator=gnome-calculator xcalc=xcalc
