#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package in a configured build folder and unpacks it into a temporary root (it is
# never installed on this machine); installs with `cmake --install` into a temporary prefix. In both
# trees: the expected files are there, the desktop entry and the metainfo pass their validators, and
# the program started from there (scripts/check_start.py under Xvfb) reads its fonts from the tree's
# data folder and saves its settings under a fresh HOME.
# Usage: scripts/check_package.sh [BUILD_DIR]   (default build-release; run scripts/setup.sh first)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
id=io.github.sorvane.Sorvane
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Debian's hardening, program by program: full RELRO (a GNU_RELRO segment and BIND_NOW), PIE, and
# the stack protector (seen by the function its checks call). Fortified calls are seen by the
# imports of the window and the command line together (a program may call none).
check_hardened() {
    local program=$1 headers dynamic
    headers=$(readelf -lW "$program")
    dynamic=$(readelf -dW "$program")
    grep -q GNU_RELRO <<<"$headers" || { echo "check_package: $program has no RELRO" >&2; exit 1; }
    grep -Eq "BIND_NOW|FLAGS.*NOW" <<<"$dynamic" || { echo "check_package: $program is not bound now" >&2; exit 1; }
    grep -q "DYN" <<<"$(readelf -hW "$program")" || { echo "check_package: $program is not PIE" >&2; exit 1; }
    grep -q "__stack_chk_fail" <<<"$(readelf --dyn-syms -W "$program")" ||
        { echo "check_package: $program has no stack protector" >&2; exit 1; }
}

check_imports() {
    local prefix=$1 imports
    imports=$(readelf --dyn-syms -W "$prefix/bin/sorvane" "$prefix/bin/sorvane-cli")
    grep -Eq "__[a-z]+_chk@" <<<"$imports" || { echo "check_package: no fortified calls" >&2; exit 1; }
}

check_tree() {
    local prefix=$1 installed=$2 file
    for file in bin/sorvane share/sorvane/pass.ttf share/applications/$id.desktop \
                share/icons/hicolor/scalable/apps/$id.svg share/metainfo/$id.metainfo.xml \
                share/man/man1/sorvane.1.gz share/man/man1/sorvane-cli.1.gz share/doc/sorvane/copyright \
                share/doc/sorvane/changelog.gz share/doc/sorvane/README.md.gz bin/sorvane-cli \
                share/bash-completion/completions/sorvane-cli share/zsh/vendor-completions/_sorvane-cli \
                share/fish/vendor_completions.d/sorvane-cli.fish \
                libexec/sorvane/sorvane-cli-clipboard libexec/sorvane/sorvane-cli-x11-clipboard \
                libexec/sorvane/sorvane-cli-wayland-clipboard; do
        [ -f "$prefix/$file" ] || { echo "check_package: $file is missing under $prefix" >&2; exit 1; }
    done
    # The plain face is fonts-wine's, linked, never a second copy.
    [ "$(realpath -m "$installed/share/sorvane/$(readlink "$prefix/share/sorvane/tahoma.ttf")")" = \
        /usr/share/wine/fonts/tahoma.ttf ] ||
        { echo "check_package: share/sorvane/tahoma.ttf is not a link to fonts-wine's face" >&2; exit 1; }
    local program
    for program in bin/sorvane bin/sorvane-cli libexec/sorvane/sorvane-cli-clipboard \
                   libexec/sorvane/sorvane-cli-x11-clipboard libexec/sorvane/sorvane-cli-wayland-clipboard; do
        check_hardened "$prefix/$program"
    done
    check_imports "$prefix"
    desktop-file-validate "$prefix/share/applications/$id.desktop"
    local report
    report=$(appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml") ||
        { echo "$report" >&2; exit 1; }
    tests/support/with_xvfb.sh /usr/bin/python3 scripts/check_start.py "$prefix/bin/sorvane" "$prefix/share/sorvane"
}

cmake --build "$build" >/dev/null
(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)
deb=$(echo "$work"/deb/sorvane_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "check_package: $(basename "$deb"), Depends: $depends"
for needed in libqt6widgets6 qt6-wayland libwayland-client0 fonts-wine; do
    case "$depends" in
        *"$needed"*) ;;
        *) echo "check_package: the package does not depend on $needed" >&2; exit 1 ;;
    esac
done
# Debian's own checks: no error, and no warning but those overridden in the package with a reason.
lintian --fail-on error,warning --tag-display-limit 0 "$deb"
dpkg-deb -x "$deb" "$work/root"
check_tree "$work/root/usr" /usr

cmake --install "$build" --prefix "$work/prefix" >/dev/null
check_tree "$work/prefix" "$work/prefix"
echo "check_package: the package and the installed tree pass"
