// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>

#include "folders/home_directory.h"
#include "folders/settings_location.h"
#include "folders/shipped_files.h"
#include "text/unicode.h"

namespace sorvane {

std::optional<std::u16string> UserConfigHome() {
    // A relative $XDG_CONFIG_HOME is invalid and ignored, as the XDG base directory rules say.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/') return Utf8ToUtf16(xdg);
    std::u16string home = HomeDirectory();
    if (home.empty()) return std::nullopt;
    if (home.back() != u'/') home += u'/';
    return home + u".config";
}

bool SettingsBelongBesideProgram(std::u16string_view program_directory) { return !RunsInstalled(program_directory); }

std::u16string_view SettingsFolderName() { return u"sorvane"; }

}  // namespace sorvane
