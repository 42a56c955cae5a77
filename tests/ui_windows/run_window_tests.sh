#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the window tests under Wine on an X server of their own, inside Wine's virtual desktop (Wine
# then draws the frames itself, and no window manager is needed), with a Wine prefix of their own.
# Usage: run_window_tests.sh TESTS.exe PROGRAM_FOLDER PREFIX [gtest options...]
set -euo pipefail
tests=$1 program_folder=$2 prefix=$3
shift 3
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" PATH="/usr/lib/wine:$PATH"
# Cyrillic file names pass through Wine under a Russian UTF-8 locale (ANSI code page 1251).
if locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8; fi

display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
    wineserver -k 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.05; done
export DISPLAY=":$display"

mkdir -p "$WINEPREFIX"
wineserver -k 2>/dev/null || true
[ -f "$WINEPREFIX/system.reg" ] || wine64 wineboot --init >/dev/null 2>&1
wine64 reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
wine64 reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
# Wine sees the Unix root as drive Z:.
SORVANE_WINDOW_PROGRAM_DIR="Z:$(realpath "$program_folder" | tr / '\\')" wine64 "$tests" --gtest_brief=1 "$@"
