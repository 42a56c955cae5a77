#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages as a user meets them, under Wine: the portable zip unpacked and started; the
# installer run silently for the current user, the installed program started, and the uninstaller
# run silently, leaving the user's settings and keys.
# Usage: package_test.sh BUILD_FOLDER window_driver.exe PREFIX
set -euo pipefail
build=$(realpath "$1") driver=$(realpath "$2") prefix=$3
. "$(dirname "$0")/wine_desktop.sh"
start_wine_desktop "$prefix"
# Inside the prefix's drive C:, where Wine gives a folder its owner's access list as Windows would
# (Z:, the Unix root, looks open to everyone, and the settings would go to %APPDATA%).
work=$(mktemp -d "$WINEPREFIX/drive_c/package-test.XXXXXX")
trap 'stop_wine_desktop; rm -rf "$work"' EXIT

# Starts the program in the folder, waits for its window and closes it as the user does.
start_and_close() {
    start_program "$1" "$2"
    local program=$started_program
    click_close_button
    for _ in $(seq 150); do kill -0 "$program" 2>/dev/null || break; sleep 0.2; done
    kill -0 "$program" 2>/dev/null && fail "$1: still running 30 s after its close button"
    wait "$program" || fail "$1: did not end well"
}

version=$(sed -n 's/^project(Sorvane VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
zip=$build/Sorvane-$version-windows-x64.zip
installer=$build/Sorvane-$version-windows-x64.exe
shipped=(sorvane.exe sorvane-cli.exe sorvane-cli-clipboard.exe pass.ttf tahoma.ttf FONTS.txt LGPL-2.1.txt
         fonts-wine-copyright.txt README.txt LICENSE.txt)

# The portable zip: everything at its top, and the program keeps its settings beside itself.
mkdir "$work/portable"
(cd "$work/portable" && cmake -E tar xf "$zip")
for file in "${shipped[@]}"; do [ -f "$work/portable/$file" ] || fail "the zip lacks $file"; done
start_and_close "$work/portable/sorvane.exe" "$work/portable"
[ -f "$work/portable/sorvane.ini" ] || fail "the portable program kept no settings beside itself"

# The installer: per user, no administrator, into the user's programs folder, with a Start-menu entry.
wine64 "$installer" /S
user_dir=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Local/Programs/Sorvane 2>/dev/null | head -1 || true)
[ -n "$user_dir" ] || fail "nothing installed into the user's programs folder"
for file in "${shipped[@]}" Uninstall.exe; do [ -f "$user_dir/$file" ] || fail "the installation lacks $file"; done
start_menu=$(ls "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Sorvane.lnk 2>/dev/null || true)
[ -n "$start_menu" ] && [ -f "$start_menu" ] || fail "no Start-menu entry"
start_and_close "$user_dir/sorvane.exe" "$user_dir"
[ -f "$user_dir/sorvane.ini" ] || fail "the installed program kept no settings beside itself"
printf 'key\r\n' >"$user_dir/mine.key"

# The uninstaller (in place, so that it is waited for) takes what it installed and nothing else.
wine64 "$user_dir/Uninstall.exe" /S "_?=$(windows_path "$user_dir")"
for file in "${shipped[@]}"; do [ ! -e "$user_dir/$file" ] || fail "the uninstaller left $file"; done
[ ! -e "$start_menu" ] || fail "the uninstaller left the Start-menu entry"
[ -f "$user_dir/sorvane.ini" ] && [ -f "$user_dir/mine.key" ] || fail "the uninstaller took the user's files"
echo "package_test: passed"
