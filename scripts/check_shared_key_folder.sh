#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One key folder for both systems: each build writes key files (plain, under a master key file, under
# a typed master key) and a settings file remembering the master field, and the other build reads
# them back, the core's sample and sorvane-cli alike; then sorvane-cli stores a key on each system
# that the other shows. Arguments: the Linux and the Windows build folders, both built with tests.
set -euo pipefail
cd "$(dirname "$0")/.."
linux=$(realpath "${1:-build}")
windows=$(realpath "${2:-build-windows}")

export WINEPREFIX="$windows/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
export PATH="/usr/lib/wine:$PATH"
wineserver -k 2>/dev/null || true
wineserver -p
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

sample_linux() { "$linux/tests/interop/key_folder_sample" "$1" "$2"; }
# A new Wine prefix maps drive Z: to the root.
windows_path() { local path=$1; echo "Z:${path//\//\\}"; }
sample_windows() { wine64 "$windows/tests/interop/key_folder_sample.exe" "$1" "$(windows_path "$2")"; }

# Each system's sorvane-cli in a folder of its own, beside the settings file of the key folder.
mkdir "$work/linux-bin" "$work/windows-bin"
cp "$linux/src/app/sorvane-cli" "$work/linux-bin/"
cp "$windows/src/app/sorvane-cli.exe" "$work/windows-bin/"
cli_linux() { "$work/linux-bin/sorvane-cli" "$@"; }
cli_windows() { wine64 "$work/windows-bin/sorvane-cli.exe" "$@"; }

failures=0
expect() {  # what, got, expected
    if [ "$2" != "$3" ]; then
        echo "FAILED: $1: \"$2\", expected \"$3\"" >&2
        failures=$((failures + 1))
    else
        echo "ok: $1"
    fi
}

# Reads the folder with the other system's sorvane-cli ($1: linux or windows).
show_all() {
    local reader=$1 folder=$2
    cp "$folder/sorvane.ini" "$work/$reader-bin/sorvane.ini"
    (
        cd "$folder"
        expect "$reader shows plain.key" "$("cli_$reader" show plain.key --no-master)" "Ключ №1 ~!@#\$%^&*()_+ «ёЁ»"
        expect "$reader shows under-file.key" "$("cli_$reader" show under-file.key --master-file master.key)" \
            "Пароль под файлом: qwerty 123"
        expect "$reader shows under-typed.key under the remembered field" "$("cli_$reader" show under-typed.key)" \
            "Пароль под введённым ключом"
    )
}

for writer in windows linux; do
    reader=$([ "$writer" = windows ] && echo linux || echo windows)
    folder="$work/written-by-$writer"
    mkdir "$folder"
    "sample_$writer" write "$folder"
    if "sample_$reader" check "$folder"; then echo "ok: $reader's core reads what $writer wrote"; else
        echo "FAILED: $reader's core reads what $writer wrote" >&2
        failures=$((failures + 1))
    fi
    show_all "$reader" "$folder"
    (
        cd "$folder"
        printf 'Записано в %s: №%s\n' "$writer" 7 | "cli_$writer" store stored.key --stdin --master-file master.key
        expect "$reader shows the key $writer's sorvane-cli stored" \
            "$("cli_$reader" show stored.key --master-file master.key)" "Записано в $writer: №7"
    )
done

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "One key folder serves both systems."
