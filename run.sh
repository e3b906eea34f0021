#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the calculator into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")"
say() { printf '==> %s\n' "$*"; }

say "Checking the Debian packages the build needs (tools/install-packages.sh run)"
tools/install-packages.sh run
say "Configuring a Release build in build/"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
say "Building quorvix"
cmake --build build --parallel "$(nproc)" --target quorvix
say "Starting build/app/quorvix"
exec build/app/quorvix
