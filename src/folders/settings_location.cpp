// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/settings_location.h"

#include "fileio/io_error.h"
#include "folders/file_operations.h"
#include "folders/path_names.h"

namespace sorvane {

std::u16string SettingsFilePath(std::u16string_view program_directory,
                                const std::optional<std::u16string>& config_home) {
    // The program directory is joined as it is, so it must already end with its separator, as
    // ProgramDirectory gives it.
    std::u16string beside = std::u16string(program_directory) + u"sorvane.ini";
    // The checks run in this order: SettingsBelongBesideProgram comes last, so it is called only
    // when no file lies beside the program and a configuration folder is known; on Windows it
    // creates a probe file.
    if (FileExists(beside) || !config_home || SettingsBelongBesideProgram(program_directory)) return beside;
    std::u16string folder = *config_home;
    // A separator is added only when missing, so "C:\Users\a\AppData\Roaming" and
    // "C:\Users\a\AppData\Roaming\" both lead to "...\Roaming\Sorvane\sorvane.ini".
    if (folder.empty() || folder.back() != PathSeparator()) folder += PathSeparator();
    return folder + std::u16string(SettingsFolderName()) + PathSeparator() + u"sorvane.ini";
}

void CreateSettingsFolder(std::u16string_view settings_path, std::u16string_view program_directory) {
    // The folder keeps its trailing separator, so it compares equal to a program directory given
    // the same way; a path without a separator gives the empty folder, and the loop below then
    // makes nothing.
    const std::u16string_view folder = settings_path.substr(0, settings_path.rfind(PathSeparator()) + 1);
    if (folder == program_directory) return;
    // Every missing folder from the top down; one that exists is left as it is.
    for (std::size_t end = folder.find(PathSeparator(), 1); end != std::u16string_view::npos;
         end = folder.find(PathSeparator(), end + 1)) {
        // Each part ends just before a separator: "/home/a/.config/sorvane/" gives "/home",
        // "/home/a", "/home/a/.config", then "/home/a/.config/sorvane". Searching from 1 skips a
        // leading "/".
        const std::u16string_view part = folder.substr(0, end);
        if (FolderExists(part)) continue;
        // An error is thrown only when the folder is still missing afterwards, so a folder made by
        // another process in the meantime counts as made.
        if (const std::error_code error = CreateFolder(part); error && !FolderExists(part))
            throw IoErrorFromErrno(IoAction::kCreateFolder, part, error.value());
    }
}

}  // namespace sorvane
