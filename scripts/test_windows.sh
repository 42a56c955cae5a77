#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build: installs the Debian packages it needs (through sudo when not root), cross-builds
# with MinGW-w64 into ${BUILD_DIR:-build-windows}, and runs every Windows test under Wine, with a
# Wine prefix of its own inside the build folder and one wineserver for the whole run; the window's
# tests each start an X server and a prefix of their own (tests/ui_windows/wine_desktop.sh). Then it
# builds the portable zip and the installer and checks them under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/install_packages.sh
install_packages cmake ninja-build g++-mingw-w64-x86-64-posix googletest wine64 python3-fonttools fonts-wine \
    librsvg2-bin imagemagick nsis xvfb xdotool xclip locales
# The window's tests name files in Cyrillic, which pass through Wine under a Russian UTF-8 locale.
if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen >/dev/null
fi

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

# The portable zip and the installer, built and checked as a user meets them.
(cd "$build_dir" && cpack >/dev/null)
tests/ui_windows/package_test.sh "$build_dir" "$build_dir/tests/ui_windows/window_driver.exe" \
    "$(realpath "$build_dir")/wine-prefix-package"
