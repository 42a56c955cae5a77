// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/shipped_files.h"

#include <filesystem>

#include "folders/file_operations.h"
#include "folders/path_names.h"

namespace sorvane {

// The folder is resolved lexically: ".." is worked out in the text only, not by following links,
// and nothing is checked on disk.
std::u16string InstalledDataDirectory(std::u16string_view program_directory) {
    // The path from the program's folder to the data folder is fixed when the build is configured.
    const std::filesystem::path data = std::filesystem::path(std::u16string(program_directory)) /
                                       std::filesystem::path(u8"" SORVANE_DATA_FROM_PROGRAM);
    std::u16string resolved = data.lexically_normal().u16string();
    // Callers append a bare file name, so the result always ends with exactly one separator.
    if (resolved.empty() || resolved.back() != PathSeparator()) resolved += PathSeparator();
    return resolved;
}

// The copy beside the program is preferred. When neither copy exists, the path beside the program
// is still returned, so the caller gets a path that does not exist.
std::u16string ShippedFilePath(std::u16string_view program_directory, std::u16string_view name) {
    std::u16string beside = std::u16string(program_directory) + std::u16string(name);
    if (FileExists(beside)) return beside;
    std::u16string installed = InstalledDataDirectory(program_directory) + std::u16string(name);
    return FileExists(installed) ? installed : beside;
}

// Installed means that the font file is missing beside the program but present in the data folder,
// the only case in which ShippedFilePath returns another path.
bool RunsInstalled(std::u16string_view program_directory) {
    return ShippedFilePath(program_directory, u"pass.ttf") != std::u16string(program_directory) + u"pass.ttf";
}

}  // namespace sorvane
