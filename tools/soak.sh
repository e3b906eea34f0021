#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A long random soak, one command away. A fresh seed unless one is given; the
# seed is printed, and a failure prints the line that replays it.
#   tools/soak.sh [EVENTS [SEED]]           the in-memory form (default 100000000 events)
#   tools/soak.sh --window [EVENTS [SEED]]  the real window offscreen (default 1000000)
# Both run under AddressSanitizer and UndefinedBehaviorSanitizer, optimised,
# built in build-soak/ (QUORVIX_SOAK_BUILD names another directory).
set -euo pipefail
cd "$(dirname "$0")/.."

target=quorvix_memory_soak_tests
events_variable=QUORVIX_SOAK_EVENTS
events=100000000
if [ "${1:-}" = --window ]; then
  shift
  target=quorvix_window_soak_tests
  events_variable=QUORVIX_WINDOW_SOAK_EVENTS
  events=1000000
fi
events=${1:-$events}
seed=${2:-$(od -An -N8 -tu8 /dev/urandom | tr -d ' ')}
case "$events$seed" in
  *[!0-9]*) echo "usage: $0 [--window] [EVENTS [SEED]]  (decimal numbers)" >&2; exit 2 ;;
esac
build=${QUORVIX_SOAK_BUILD:-build-soak}

tools/install-packages.sh run test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVIX_TESTS=ON -DQUORVIX_WERROR=ON \
  -DQUORVIX_SANITIZE=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target "$target"

echo "soak: $target, $events events, seed $seed"
export QUORVIX_SOAK_SEED=$seed "$events_variable=$events" QT_QPA_PLATFORM=offscreen
exec "$build/tests/soak/$target"
