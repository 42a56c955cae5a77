#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# sorvane.exe as a user works it: real clicks and typing (xdotool) on Wine's virtual desktop, the
# clipboard read through X11 (xclip), the window's state read by window_driver.exe. With
# SORVANE_SCREENSHOTS=FOLDER it also leaves screenshots of both layouts there.
# Usage: user_scenario.sh PROGRAM_FOLDER window_driver.exe PREFIX
set -euo pipefail
program_folder=$1 driver=$2 prefix=$3
. "$(dirname "$0")/wine_desktop.sh"
work=$(mktemp -d)
trap 'stop_wine_desktop; rm -rf "$work"' EXIT
start_wine_desktop "$prefix"
trap 'stop_wine_desktop; rm -rf "$work"' EXIT

mkdir -p "$work/program" "$work/keys"
cp "$program_folder/sorvane.exe" "$program_folder/pass.ttf" "$program_folder/tahoma.ttf" "$work/program/"
printf 'Ключ-1\r\n' | iconv -f UTF-8 -t CP1251 >"$work/keys/mail.key"

# Clicks the middle of a control, or a point a given distance from its top left corner.
click() {
    local left top width height
    read -r left top width height < <(drive place "$1")
    xdotool mousemove "$((left + ${2:-$((width / 2))}))" "$((top + ${3:-$((height / 2))}))" click 1
    sleep 0.3
}
expect() { [ "$2" = "$3" ] || fail "$1: expected '$3', got '$2'"; }
# Waits a little for the clipboard to hold the text (Wine hands it to X11 in its own time).
expect_clipboard() {
    local got=""
    for _ in $(seq 50); do
        got=$(xclip -o -selection clipboard 2>/dev/null || true)
        [ "$got" = "$2" ] && return 0
        sleep 0.1
    done
    fail "$1: expected '$2' on the clipboard, got '$got'"
}
screenshot() {
    [ -n "${SORVANE_SCREENSHOTS:-}" ] || return 0
    local left top width height
    read -r left top width height < <(drive window)
    import -window root -crop "${width}x${height}+${left}+${top}" "$SORVANE_SCREENSHOTS/$1"
}

start_program "$work/program/sorvane.exe" "$work/keys"

click FileListBox1 20 6          # the first file: mail.key
click Button1                    # copy its key
expect_clipboard "the copied key" "Ключ-1"
expect "a masked box, read from outside" "$(drive text Edit1)" ""
click RadioButton2 8             # show the keys
expect "the shown key box" "$(drive text Edit1)" "Ключ-1"
xdotool key Up                   # the arrows move the check within the radio group
sleep 0.3
expect "masked again by the arrow key" "$(drive text Edit1)" ""
click RadioButton2 8
click Edit1
xdotool key End type "x9"
expect "typed on" "$(drive text Edit1)" "Ключ-1x9"
click RadioButton1 8             # masked again: the user's own Ctrl+C still copies
click Edit1
xdotool key Home shift+End ctrl+c
expect_clipboard "copied out of the masked box" "Ключ-1x9"
click RadioButton2 8
click Label3 5                   # the folder's name
expect_clipboard "the folder name" "keys"
screenshot windows-expanded.png
drive pick ComboBox5 0
sleep 0.3
screenshot windows-collapsed.png
click_close_button
for _ in $(seq 50); do [ -f "$work/program/sorvane.ini" ] && break; sleep 0.2; done
grep -q '^WindowState=Сжать окно' "$work/program/sorvane.ini" || fail "the settings were not written at close"

# At 150 %: every place and size scaled, the window whole.
set_wine_density 144
start_program "$work/program/sorvane.exe" "$work/keys"
read -r left top width height < <(drive place Button1)
expect "Button1's size at 150 %" "$width $height" "374 45"
read -r left top width height < <(drive window)
expect "the collapsed window's width at 150 % ($width)" "$((width > 380 && width < 400))" "1"
screenshot windows-collapsed-150.png
drive pick ComboBox5 1
read -r left top width height < <(drive window)
expect "the expanded window's width at 150 % ($width)" "$((width > 760 && width < 790))" "1"
echo "user_scenario: passed"
