#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on an Xvfb of its own: the server picks a free display itself (-displayfd), is
# waited for at the end, so that the next test never meets a server that is still going away, and
# never resets when its last client leaves (-noreset): a client connecting during such a reset, as
# after a helper's short connection, was refused.
set -u
number_file=$(mktemp)
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 3>"$number_file" 2>/dev/null &
server=$!
for _ in $(seq 200); do
    [ -s "$number_file" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
done
number=$(tr -d '[:space:]' <"$number_file")
rm -f "$number_file"
if [ -z "$number" ]; then
    echo "with_xvfb: Xvfb did not start" >&2
    kill "$server" 2>/dev/null
    exit 1
fi
# The command starts once the server takes a connection (python3-xlib, which the tests need anyway).
for _ in $(seq 100); do
    /usr/bin/python3 -c "from Xlib import display; display.Display(':$number').close()" 2>/dev/null && break
    sleep 0.05
done
DISPLAY=":$number" "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit "$status"
