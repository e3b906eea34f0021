#!/usr/bin/env bash
# Installs what is missing, builds the test configurations and runs every test.
#   build-test/  warnings as errors; unit, widget, end-to-end and memory tests
#   build-san/   the same code under AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")"
tools/install-packages.sh run test
jobs=$(nproc)

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVIX_TESTS=ON -DQUORVIX_BENCH=ON -DQUORVIX_WERROR=ON >/dev/null
cmake --build build-test --parallel "$jobs"
cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DQUORVIX_TESTS=ON -DQUORVIX_WERROR=ON -DQUORVIX_SANITIZE=ON >/dev/null
cmake --build build-san --parallel "$jobs"

ctest --test-dir build-test --output-on-failure --parallel "$jobs"
ctest --test-dir build-san --output-on-failure --parallel "$jobs" --label-exclude 'e2e|valgrind|package'
tools/fuzz.sh 20  # the text library's fuzz target, briefly; tools/fuzz.sh SECONDS for longer
