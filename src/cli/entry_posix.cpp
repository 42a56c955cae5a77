// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>

#include "cli/run_command_line.h"
#include "hardening/process_hardening.h"
#include "hardening/standard_descriptors.h"

int main(int argc, char* argv[]) {
    using namespace sorvane;
    OpenMissingStandardDescriptors();
    HardenProcessOrWarn("sorvane-cli");
    std::signal(SIGPIPE, SIG_IGN);  // a closed output is an error to report, not a silent death
    return RunCommandLine(argc, argv);
}
