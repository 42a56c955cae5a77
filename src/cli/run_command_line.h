// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sorvane {

// sorvane-cli's work once the program's entry has set the process up: reads the arguments (UTF-8),
// runs the command, tells a failure on standard error, and gives the exit code.
int RunCommandLine(int argc, char** argv);

}  // namespace sorvane
