#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages a purpose needs, when any is missing.
#   tools/install-packages.sh run        to build and start the calculator
#   tools/install-packages.sh run test   to build and run every test too
#   tools/install-packages.sh bench      the peers and tools of bench/desktop.sh and bench/keyboard.sh
set -euo pipefail

run_packages=(cmake g++ make qt6-base-dev libxcb1-dev libfontconfig-dev qt6-qpa-plugins qt6-tools-dev
  qt6-l10n-tools qt6-wayland fonts-wqy-microhei fonts-dejavu-core scdoc)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  xvfb xauth xdotool x11-utils x11-xkb-utils at-spi2-core python3-pyatspi dbus dbus-x11 imagemagick valgrind
  desktop-file-utils dpkg-dev file lintian appstream man-db reuse xclip weston openbox)
bench_packages=(galculator x11-apps speedcrunch kcalc qalculate-gtk gnome-calculator python3-xlib xvfb dbus pkg-config)

wanted=()
for purpose in "$@"; do
  case "$purpose" in
    run) wanted+=("${run_packages[@]}") ;;
    test) wanted+=("${test_packages[@]}") ;;
    bench) wanted+=("${bench_packages[@]}") ;;
    *) echo "unknown purpose: $purpose" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "Every Debian package for: $* is installed."
  exit 0
fi
echo "Installing ${#missing[@]} missing Debian packages: ${missing[*]}"

command=(apt-get install -y --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${command[@]}"
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  sudo apt-get update -qq
  sudo DEBIAN_FRONTEND=noninteractive "${command[@]}"
else
  echo "Missing Debian packages. Install them with:" >&2
  echo "  sudo apt-get update && sudo ${command[*]}" >&2
  exit 1
fi
