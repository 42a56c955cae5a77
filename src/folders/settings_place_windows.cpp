// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <string>

#include "fileio/ownership_windows.h"
#include "fileio/temporary_names.h"
#include "folders/settings_location.h"
#include "folders/windows_environment.h"

namespace sorvane {

// The roaming application data folder, as Windows sets %APPDATA% for every logon (redirected
// folders included): from the environment, as $XDG_CONFIG_HOME on Linux.
std::optional<std::u16string> UserConfigHome() { return AbsolutePathFromEnvironment(L"APPDATA"); }

// Portable use is the rule on Windows: the settings stay beside the program wherever a file can be
// made there, which a probe file (gone when closed) finds out, unless others may change the folder
// too: settings are never saved there (they hold the master key), so they go to the user's folder.
bool SettingsBelongBesideProgram(std::u16string_view program_directory) {
    const std::wstring folder(program_directory.begin(), program_directory.end());
    const FileOwnership ownership = OwnershipOf(folder.c_str());
    if (ownership.owned_by_another_user || ownership.writable_by_others) return false;
    const std::string suffix = RandomTemporarySuffix();
    const std::wstring probe = std::wstring(program_directory.begin(), program_directory.end()) + L".sorvane-probe-" +
                               std::wstring(suffix.begin(), suffix.end());
    const HANDLE file = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(file);
    return true;
}

std::u16string_view SettingsFolderName() { return u"Sorvane"; }

}  // namespace sorvane
