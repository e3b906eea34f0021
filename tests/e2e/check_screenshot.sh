#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs tools/screenshot.sh for both pages and checks that each picture is the
# window's client area (244 x 278) with something drawn in it.
#   check_screenshot.sh SCREENSHOT_SCRIPT BINARY OUTPUT_DIR
set -euo pipefail
script=$1 binary=$2 output_dir=$3
mkdir -p "$output_dir"
for page in 0 1; do
  picture="$output_dir/screenshot-page$page.png"
  rm -f "$picture"
  "$script" --page "$page" "$picture" "$binary"
  size=$(identify -format '%wx%h' "$picture")
  colours=$(identify -format '%k' "$picture")
  echo "page $page: $size, $colours colours"
  if [ "$size" != 244x278 ]; then
    echo "page $page: the picture is $size, not the 244x278 client area" >&2
    exit 1
  fi
  # Captions, frames and the white display give well over a hundred shades;
  # an unpainted window gives one or two.
  if [ "$colours" -lt 16 ]; then
    echo "page $page: only $colours colours, the window looks unpainted" >&2
    exit 1
  fi
done
# The pages differ: the strip click reached the window.
if [ "$(identify -format '%#' "$output_dir/screenshot-page0.png")" = \
     "$(identify -format '%#' "$output_dir/screenshot-page1.png")" ]; then
  echo "both pictures show the same page" >&2
  exit 1
fi
