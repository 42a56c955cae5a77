// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace sorvane::test_support {

// What the system's programs end with: ".exe" on Windows.
inline constexpr std::string_view kProgramSuffix = SORVANE_PROGRAM_SUFFIX;

// Stops the programs started from the folder that still run (a clipboard server, a clearer).
void StopProgramsOf(const std::filesystem::path& folder);

struct CliResult {
    int exit_code = -1;  // the exit status, or 128 + the signal
    std::string out;
    std::string err;
};

struct CliRun {
    std::vector<std::string> arguments;
    std::string input;                                      // standard input
    std::map<std::string, std::optional<std::string>> env;  // changes: a value, or nullopt to unset
    std::optional<std::string> output_file;                 // standard output into this file, not a pipe
    std::vector<int> closed_streams;                        // of 0, 1, 2: closed before the program starts
};

// A program folder of its own in a temporary folder, with copies of sorvane-cli and its clipboard
// programs, so that the settings file beside them is the test's. Runs them in a session of their own
// without a terminal (on Windows, without a console), in the temporary folder. Clipboard programs
// still running at the end are stopped.
class CliTest : public ::testing::Test {
protected:
    CliTest();
    ~CliTest() override;

    CliResult Run(const CliRun& run);
    CliResult Run(std::vector<std::string> arguments, std::string input = "") {
        return Run(CliRun{std::move(arguments), std::move(input), {}, {}, {}});
    }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    std::u16string U16(const std::string& name) const { return dir_.U16(name); }
    std::string ProgramFolder() const { return Path("bin"); }
    std::filesystem::path ProgramPath() const { return dir_ / "bin" / ("sorvane-cli" + std::string(kProgramSuffix)); }
    // The window's settings file beside the program, remembering this master field.
    void RememberMasterField(std::u16string_view field, bool remember = true);

    TempDir dir_;
};

}  // namespace sorvane::test_support
