#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Quorvix beside the calculators a user would pick instead (xcalc, galculator,
# SpeedCrunch, KCalc) and beside two bare Qt 6 windows (one QWidget of the
# calculator's size, empty and with one QLabel, built here from a few lines of
# source): launch to mapped window and to its first paint, peak resident
# memory, the private memory of a second instance and idle CPU for each, and
# the CPU share of a backspace wait for quorvix, all in one run on one Xvfb.
# Prints a table and the ratios of quorvix to each other program.
#
#   bench/desktop.sh [--runs N] [--idle SECONDS] ...   (options of desktop_bench.py)
#
# Installs what is missing (tools/install-packages.sh run bench). Measures
# $QUORVIX when it is set, else a Release build it makes in build-bench/.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=bench/x_session.sh
. bench/x_session.sh
prepare_bench
start_x_session 1280x1024x24

# The floor Qt itself sets: one top-level QWidget of the calculator's size,
# shown, and the event loop; and the same with one QLabel in it, which brings
# what any window with a text has (the font database, a font, a text layout,
# the accessibility bridge). Built as a Release build would be.
cat >"$scratch/bare_qt_window.cpp" <<'SOURCE'
#include <QApplication>
#include <QLabel>
#include <QWidget>
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(244, 278);
#ifdef WITH_LABEL
  QLabel label(QStringLiteral("0"), &window);
  label.setGeometry(4, 24, 230, 40);
#endif
  window.show();
  return application.exec();
}
SOURCE
# shellcheck disable=SC2046  # pkg-config gives several words on purpose
g++ -std=c++20 -O2 -DNDEBUG -fPIC -o "$scratch/bare-qt-window" "$scratch/bare_qt_window.cpp" \
  $(pkg-config --cflags --libs Qt6Widgets)
# shellcheck disable=SC2046
g++ -std=c++20 -O2 -DNDEBUG -DWITH_LABEL -fPIC -o "$scratch/bare-qt-label" \
  "$scratch/bare_qt_window.cpp" $(pkg-config --cflags --libs Qt6Widgets)

echo "peers: $(dpkg-query -W -f='${Package} ${Version}  ' x11-apps galculator speedcrunch kcalc)"
echo "quorvix: $(git rev-parse --short HEAD 2>/dev/null || echo unknown), $(nproc) cores"
/usr/bin/python3 bench/desktop_bench.py --display "$display" "$@" \
  "quorvix=$quorvix" "bare-qt=$scratch/bare-qt-window" "bare-qt-label=$scratch/bare-qt-label" xcalc=xcalc galculator=galculator speedcrunch=speedcrunch kcalc=kcalc
