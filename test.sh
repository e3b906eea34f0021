#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the test configurations and runs every test.
#   build-test/  warnings as errors; unit, widget, end-to-end, memory and package tests
#   build-san/   the same code under AddressSanitizer and UndefinedBehaviorSanitizer
# Each phase starts with a heading; the last line is the verdict over all of
# them, "N passed, M failed", where every ctest test counts once and every
# other phase (a build, the licence check, the fuzz run) counts as one. The
# exit status is non-zero when anything failed.
set -uo pipefail
cd "$(dirname "$0")"
jobs=${QUORVIX_JOBS:-$(nproc)}  # QUORVIX_JOBS=6 on a shared machine
passed=0
failed=0
failures=()
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

heading() { printf '\n==== %s ====\n' "$1"; }
pass() { passed=$((passed + 1)); }
fail() { # PHASE WHAT
  failed=$((failed + 1))
  failures+=("$1: $2")
  printf 'FAILED %s: %s\n' "$1" "$2"
}

# A phase that is one step: it passes when the command succeeds. Gives the
# command's status.
step() { # PHASE COMMAND...
  local phase=$1 status
  shift
  heading "$phase"
  "$@"
  status=$?
  if [ "$status" -eq 0 ]; then pass; else fail "$phase" "$*"; fi
  return "$status"
}

# A ctest run: every test counts; each failed one is named with its phase.
tests() { # PHASE BUILT(0 = yes) BUILD_DIR [CTEST OPTION...]
  local phase=$1 built=$2 dir=$3
  shift 3
  heading "$phase"
  if [ "$built" -ne 0 ]; then
    fail "$phase" "not run: the build of $dir failed"
    return
  fi
  ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" "$@" 2>&1 | tee "$scratch/ctest.log"
  local summary failed_here total named=0 name
  summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$scratch/ctest.log" | tail -n 1)
  if [ -z "$summary" ]; then
    fail "$phase" "ctest ran no test"
    return
  fi
  failed_here=$(sed -E 's/.* ([0-9]+) tests? failed out of.*/\1/' <<<"$summary")
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
  passed=$((passed + total - failed_here))
  # ctest lists its failures as "<tab> 12 - name (Failed)".
  while read -r name; do
    [ -n "$name" ] || continue
    fail "$phase" "$name"
    named=$((named + 1))
  done < <(sed -n '/^The following tests FAILED:/,$p' "$scratch/ctest.log" |
    sed -nE 's/^[[:space:]]+[0-9]+ - (.*) \([^)]*\)$/\1/p')
  while [ "$named" -lt "$failed_here" ]; do
    fail "$phase" "a failed test that ctest did not name"
    named=$((named + 1))
  done
}

heading "Debian packages"
if ! tools/install-packages.sh run test; then
  fail "Debian packages" "tools/install-packages.sh run test"
  printf '\n%d passed, %d failed\n' "$passed" "$failed"
  exit 1
fi
pass

step "configure build-test" cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVIX_TESTS=ON -DQUORVIX_BENCH=ON -DQUORVIX_WERROR=ON &&
  step "build build-test" cmake --build build-test --parallel "$jobs"
test_built=$?
step "configure build-san" cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug \
  -DQUORVIX_TESTS=ON -DQUORVIX_WERROR=ON -DQUORVIX_SANITIZE=ON &&
  step "build build-san" cmake --build build-san --parallel "$jobs"
san_built=$?

tests "tests in build-test" "$test_built" build-test
tests "tests in build-san (sanitizers)" "$san_built" build-san --label-exclude 'e2e|valgrind|package'
step "licences (reuse lint)" reuse lint
# The text library's fuzz target, briefly; tools/fuzz.sh SECONDS for longer.
step "fuzz" tools/fuzz.sh 20

heading "verdict"
for failure in "${failures[@]}"; do
  printf 'FAILED %s\n' "$failure"
done
printf '%d passed, %d failed\n' "$passed" "$failed"
[ "$failed" -eq 0 ]
