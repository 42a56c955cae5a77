#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's start under Wine until it is shown, against a bare Win32 window of the same size with
# the same manifest (and one that loads the common controls too), alternating in one run with a warm wineserver, in Wine's virtual desktop.
# Usage: bench/windows/window_start_bench.sh [BUILD_FOLDER (build-windows)] [ROUNDS (20)]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build-windows}") rounds=${2:-20}
. tests/ui_windows/wine_desktop.sh
work=$(mktemp -d)
start_wine_desktop "$build/wine-prefix-bench"
trap 'stop_wine_desktop; rm -rf "$work"' EXIT
cp "$build/src/app/pass.ttf" "$build/src/app/tahoma.ttf" "$work/"
# The programs as shipped: without their debugging information.
for program in "$build/src/app/sorvane.exe" "$build/bench/windows/bare_window.exe" \
    "$build/bench/windows/common_controls_window.exe"; do
    x86_64-w64-mingw32-strip -o "$work/$(basename "$program")" "$program"
done
cd "$work"
wine64 "$build/bench/windows/window_start_timer.exe" 3 "$(windows_path "$work")\\bare_window.exe" >/dev/null
wine64 "$build/bench/windows/window_start_timer.exe" "$rounds" "$(windows_path "$work")\\sorvane.exe" \
    "$(windows_path "$work")\\bare_window.exe" "$(windows_path "$work")\\common_controls_window.exe" | tr -d '\r'
