# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: start_wine_desktop PREFIX starts an X server of its own and readies the Wine prefix, so
# that Wine programs run inside Wine's virtual desktop (Wine draws the frames itself; no window
# manager is needed). Everything stops when the sourcing script exits. It also gives the scripts
# their ways to start, drive and close the window.
start_wine_desktop() {
    export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" PATH="/usr/lib/wine:$PATH"
    # Cyrillic file names pass through Wine under a Russian UTF-8 locale (ANSI code page 1251).
    if locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8; fi
    # The server takes a free display itself and says which (tests run side by side).
    local display_file
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    wine_desktop_xvfb=$!
    trap stop_wine_desktop EXIT
    for _ in $(seq 200); do [ -s "$display_file" ] && break; sleep 0.05; done
    kill -0 "$wine_desktop_xvfb" && [ -s "$display_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(tr -d '\n' <"$display_file")"
    rm -f "$display_file"
    mkdir -p "$WINEPREFIX"
    wineserver -k 2>/dev/null || true
    [ -f "$WINEPREFIX/system.reg" ] || wine64 wineboot --init >/dev/null 2>&1
    wine64 reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wine64 reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
    set_wine_density 96
}

# Sets the screen's pixels per inch for the programs started from now on.
set_wine_density() {
    wine64 reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    wineserver -k 2>/dev/null || true
}

stop_wine_desktop() {
    wineserver -k 2>/dev/null || true
    kill "$wine_desktop_xvfb" 2>/dev/null || true
}

# Driving the window, with $driver naming window_driver.exe:
fail() { echo "$(basename "$0" .sh): $*" >&2; exit 1; }
drive() { wine64 "$driver" "$@" | tr -d '\r'; }
# Starts sorvane.exe (first argument) in a folder (second) and waits for its window to be shown.
start_program() {
    (cd "$2" && exec wine64 "$1") >/dev/null 2>&1 &
    started_program=$!  # before any process substitution, which sets $! too
    for _ in $(seq 100); do drive window >/dev/null 2>&1 && return 0; sleep 0.2; done
    fail "$1: the window did not come"
}
# Closes the window as the user does, with the title bar's close button.
click_close_button() {
    local left top width height
    read -r left top width height < <(drive window)
    xdotool mousemove "$((left + width - 12))" "$((top + 12))" click 1
}

# A Unix path as Wine's programs see it (the Unix root is drive Z:).
windows_path() { printf 'Z:%s' "$(realpath "$1" | tr / '\\')"; }
