#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build: installs the Debian packages it needs (through sudo when not root), cross-builds
# with MinGW-w64 into ${BUILD_DIR:-build-windows}, and runs every Windows test under Wine, with a
# Wine prefix of its own inside the build folder and one wineserver for the whole run.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/install_packages.sh
install_packages cmake ninja-build g++-mingw-w64-x86-64-posix googletest wine64 python3-fonttools fonts-wine \
    librsvg2-bin imagemagick nsis

build_dir=${BUILD_DIR:-build-windows}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVANE_WERROR=ON -DSORVANE_BUILD_UI=ON -DSORVANE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"

# Wine headless: no display, no Mono or Gecko to offer, no debug chatter.
export WINEPREFIX="$(realpath "$build_dir")/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
export PATH="/usr/lib/wine:$PATH"
mkdir -p "$WINEPREFIX"
wineserver -k 2>/dev/null || true  # one left by an earlier run of this prefix
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
wine64 wineboot --init >/dev/null 2>&1
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"
