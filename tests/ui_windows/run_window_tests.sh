#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the window tests under Wine in a virtual desktop of their own (wine_desktop.sh).
# Usage: run_window_tests.sh TESTS.exe PROGRAM_FOLDER PREFIX [gtest options...]
set -euo pipefail
tests=$1 program_folder=$2 prefix=$3
shift 3
. "$(dirname "$0")/wine_desktop.sh"
start_wine_desktop "$prefix"
SORVANE_WINDOW_PROGRAM_DIR=$(windows_path "$program_folder") wine64 "$tests" --gtest_brief=1 "$@"
