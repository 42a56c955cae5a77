// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "cli/cli_runner.h"

namespace sorvane::test_support {

// Runs a shell command: with input, writes it to the command's standard input, else reads its
// standard output. The output ("" with input), or nullopt when the command fails.
std::optional<std::string> RunShellCommand(const std::string& command, const std::string& input = "");

// The clipboard servers started from the folder that still run.
std::vector<pid_t> RunningServersOf(const std::filesystem::path& folder);
// Waits up to the time for them all to end; true if they did.
bool ServersOfEnd(const std::filesystem::path& folder, int milliseconds);

// sorvane-cli on a terminal, and the clipboard servers it leaves behind.
class PosixCliTest : public CliTest {
protected:
    // Runs with a terminal (a pseudo-terminal) as the controlling one: waits for each prompt and types
    // its line (a lone control character, such as Ctrl+Z, without a line break). terminal_output gets
    // everything the terminal showed. limits, when given, receives /proc/PID/limits as read while the
    // program waits at its first prompt.
    CliResult RunOnTerminal(std::vector<std::string> arguments, const std::vector<std::string>& typed,
                            std::string* terminal_output = nullptr, std::string* limits = nullptr,
                            std::string input = "");

    // The clipboard servers started from this test's program folder that still run.
    std::vector<pid_t> RunningServers() const { return RunningServersOf(dir_ / "bin"); }
    bool ServersEnd(int milliseconds) const { return ServersOfEnd(dir_ / "bin", milliseconds); }
};

}  // namespace sorvane::test_support
