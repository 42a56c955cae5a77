// SPDX-License-Identifier: GPL-3.0-or-later
// Hardens itself as our programs do, then crashes: the test expects the hardened end, without a
// crash report.
#include "hardening/process_hardening.h"

int wmain() {
    sorvane::HardenProcess();
    volatile int* nowhere = nullptr;
    *nowhere = 1;
    return 0;
}
