#!/usr/bin/env bash
# Installs what is missing, builds the calculator into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-packages.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel "$(nproc)" --target quorvix
exec build/app/quorvix
