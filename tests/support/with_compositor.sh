#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a Wayland session of its own: with_compositor.sh sway|weston COMMAND...
# sway runs headless (it refuses to run as root: then as nobody, whose socket root may use); weston
# runs on its X11 backend inside an Xvfb of its own, so that the session has a seat with a keyboard.
# The command gets WAYLAND_DISPLAY and XDG_RUNTIME_DIR, SORVANE_COMPOSITOR (the name), and SWAYSOCK
# for sway or SORVANE_COMPOSITOR_X_DISPLAY (weston's X server, to send it input) for weston.
set -u
compositor=$1
shift
runtime=$(mktemp -d)
chmod 700 "$runtime"
log=$(mktemp)
case "$compositor" in
    sway)
        config=$(mktemp)
        as=()
        if [ "$(id -u)" -eq 0 ]; then
            chown nobody "$runtime"
            chmod 644 "$config"
            as=(runuser -u nobody --)
        fi
        "${as[@]}" env XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=headless WLR_RENDERER=pixman \
            WLR_LIBINPUT_NO_DEVICES=1 sway -c "$config" >"$log" 2>&1 &
        ;;
    weston)
        "$(dirname "$0")/with_xvfb.sh" env XDG_RUNTIME_DIR="$runtime" sh -c \
            'echo "$DISPLAY" >"$XDG_RUNTIME_DIR/x-display"; exec weston --backend=x11-backend.so --use-pixman \
                --socket=wayland-1 --idle-time=0 --width=800 --height=600' >"$log" 2>&1 &
        ;;
    *)
        echo "with_compositor: sway or weston, not $compositor" >&2
        exit 2
        ;;
esac
server=$!
for _ in $(seq 200); do
    [ -S "$runtime/wayland-1" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
done
if [ ! -S "$runtime/wayland-1" ]; then
    echo "with_compositor: $compositor did not start:" >&2
    cat "$log" >&2
    exit 1
fi
sleep 0.5  # the shell and its panel, in weston
extra=()
case "$compositor" in
    sway) extra=(SWAYSOCK="$(ls "$runtime"/sway-ipc.*.sock 2>/dev/null | head -1)") ;;
    weston) extra=(SORVANE_COMPOSITOR_X_DISPLAY="$(cat "$runtime/x-display")") ;;
esac
env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-1 SORVANE_COMPOSITOR="$compositor" "${extra[@]}" "$@"
status=$?
# The compositor itself is the wrapper's child (runuser's, with_xvfb.sh's): ending it lets the
# wrapper end its own way (with_xvfb.sh then stops its X server and waits for it).
pkill -TERM -P "$server" 2>/dev/null || kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$runtime" "$log" ${config:+"$config"}
exit "$status"
