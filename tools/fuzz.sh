#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer target of the text library with clang (AddressSanitizer
# and UndefinedBehaviorSanitizer on) and runs it.
#   tools/fuzz.sh              a short run (20 seconds), as the test script does
#   tools/fuzz.sh SECONDS      a longer run; the corpus in build-fuzz/ carries over
# Ends non-zero when the target crashes, breaks a property or a sanitizer reports;
# the input that did it is left in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
out=build-fuzz
mkdir -p "$out/corpus"

clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -Wall -Wextra -Werror -I. text/*.cpp tests/text/fuzz/text_fuzzer.cpp -o "$out/text_fuzzer"

# A few starting inputs: numbers as texts, full-width forms, double bit patterns.
seed() { printf "$2" >"$out/corpus/seed-$1"; }
seed number '12.5e+3'
seed wide '\xa1\xa1\xa3\xad\xa3\xb1\xa3\xae\xa3\xb5\xa3\xe4\xa3\xb2'
seed search '\x05\x81\x41\x41A'
seed double '\x00\x00\x00\x00\x00\x00\xf0\x3f\x00\x00\x00\x00\x00\x00\x20\x40'
seed carry '\x00\x00\x00\x00\x00\x00\xe0\x42'

if "$out/text_fuzzer" -max_total_time="$seconds" -max_len=256 -print_final_stats=1 \
  -artifact_prefix="$out/" "$out/corpus" >"$out/fuzz.log" 2>&1; then
  echo "fuzz: text_fuzzer ran ${seconds}s without a finding ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$out/fuzz.log" | grep -o '[0-9]*$') inputs)"
else
  tail -n 40 "$out/fuzz.log" >&2
  echo "fuzz: text_fuzzer found a failure; the input is in $out/" >&2
  exit 1
fi
