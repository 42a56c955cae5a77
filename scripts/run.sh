#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up (packages, configure, build), then starts the program. Only the window and what it reads
# (its fonts) are built: the tests wait for scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
SORVANE_TARGETS=sorvane ./scripts/setup.sh
exec "./${BUILD_DIR:-build}/src/app/sorvane"
