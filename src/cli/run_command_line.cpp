// SPDX-License-Identifier: GPL-3.0-or-later
// sorvane-cli: the key store from the shell.
#include "cli/run_command_line.h"

#include <cerrno>
#include <exception>
#include <string>

#include "cli/arguments.h"
#include "cli/cli_failure.h"
#include "cli/commands.h"
#include "cli/help_texts.h"
#include "cli/standard_streams.h"
#include "fileio/io_error.h"

namespace sorvane {
namespace {

void Run(const CliArguments& arguments) {
    if (arguments.help) return WriteStandardOutput(HelpText(arguments.command));
    if (arguments.version) return WriteStandardOutput(VersionText());
    switch (arguments.command) {
        case Command::kShow:
            return RunShow(arguments);
        case Command::kCopy:
            return RunCopy(arguments);
        case Command::kStore:
            return RunStore(arguments);
        case Command::kGenerate:
            return RunGenerate(arguments);
        case Command::kNone:
            return;
    }
}

// Not found: a file or a folder on its way that is not there. Anything else that is there but cannot be
// read or written (a folder, a link loop, a name too long, no permission) is an input/output error.
ExitCode CodeOf(const IoError& error) {
    const int reason = error.error_number();
    return reason == ENOENT || reason == ENOTDIR ? ExitCode::kNotFound : ExitCode::kIo;
}

int Fail(ExitCode code, const std::string& message) {
    if (!message.empty()) WriteStandardError("sorvane-cli: " + message + "\n");
    return static_cast<int>(code);
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
    try {
        Run(ParseArguments(argc, argv));
        return 0;
    } catch (const CliFailure& failure) {
        return Fail(failure.code(), failure.what());
    } catch (const IoError& error) {
        return Fail(CodeOf(error), error.what());
    } catch (const std::exception& error) {
        return Fail(ExitCode::kUnexpected, error.what());
    }
}

}  // namespace sorvane
