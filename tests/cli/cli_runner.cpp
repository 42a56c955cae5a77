// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_runner.h"

#include <filesystem>

#include "keystore/remembered_master_field.h"
#include "settings/settings_file.h"
#include "settings/window_settings.h"

namespace sorvane::test_support {

CliTest::CliTest() {
    // dir_ is a new temporary folder, so bin is made here before anything is copied into it.
    std::filesystem::create_directory(dir_ / "bin");
    // Whichever of them this system builds: the Qt clipboard server only with the window.
    for (const char* program :
         {"sorvane-cli", "sorvane-cli-clipboard", "sorvane-cli-x11-clipboard", "sorvane-cli-wayland-clipboard"}) {
        const std::string name = program + std::string(kProgramSuffix);
        const std::filesystem::path built = std::filesystem::path(SORVANE_CLI_DIR) / name;
        // Only programs found among the built ones are copied, under their system name, as in
        // sorvane-cli.exe when kProgramSuffix is ".exe".
        if (std::filesystem::exists(built)) std::filesystem::copy_file(built, dir_ / "bin" / name);
    }
}

// The destructor's body runs before dir_ is destroyed, so programs still running from bin are
// stopped while the folder still exists.
CliTest::~CliTest() { StopProgramsOf(dir_ / "bin"); }

void CliTest::RememberMasterField(std::u16string_view field, bool remember) {
    SettingsFile ini = SettingsFile::Load(U16("bin/sorvane.ini"));
    WindowSettings settings;
    settings.remember = remember;
    // The field goes in as RememberMasterField stores it. The expectation requires
    // WriteWindowSettings to report nothing before Save writes the file.
    settings.password = sorvane::RememberMasterField(field).stored;
    EXPECT_TRUE(WriteWindowSettings(ini, settings).empty());
    ini.Save();
}

}  // namespace sorvane::test_support
