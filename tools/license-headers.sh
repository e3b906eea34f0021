#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives each file that `reuse lint` finds without copyright and licensing
# information the project's header: copyright of the Quorvix developers, this
# year, under GPL-3.0-or-later (CC0-1.0 for the AppStream metadata, as the
# metadata itself declares). Files that have a header are left alone; a binary
# file gets a FILE.license beside it. Run it after adding files, then check
# with `reuse lint` (./test.sh runs it), which names any file it could not mark.
#   tools/license-headers.sh
set -euo pipefail

# All in one function, read whole before it runs: the script may mark itself.
main() {
  cd "$(dirname "$0")/.."
  local holder="The Quorvix developers" missing=() line file license style
  while IFS= read -r line; do
    missing+=("${line#\* }")
  done < <(reuse lint 2>/dev/null |
    sed -n '/^The following files have no copyright and licensing information:$/,/^$/p' |
    grep '^\* ' || true)
  if [ ${#missing[@]} -eq 0 ]; then
    echo "Every file carries copyright and licensing information."
    return 0
  fi

  for file in "${missing[@]}"; do
    license=GPL-3.0-or-later
    style=(--skip-unrecognised)
    case "$file" in
      *.metainfo.xml) license=CC0-1.0 ;;
      *.desktop | *.supp | .clang-format) style=(--style python) ;;
      *.qrc) style=(--style html) ;;
      *.scd)
        # scdoc wants its title line first; the header goes after it.
        echo "$file: put the header after the title line by hand, as '; ' comments" >&2
        continue ;;
    esac
    # A script without an extension is known by its first line.
    if [ "${style[0]}" = --skip-unrecognised ] && [ "$(head -c 2 "$file")" = '#!' ]; then
      style=(--style python)
    fi
    reuse annotate --copyright "$holder" --license "$license" --year "$(date +%Y)" \
      "${style[@]}" "$file"
  done
  reuse lint
}

main "$@"; exit
