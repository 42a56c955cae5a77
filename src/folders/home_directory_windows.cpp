// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/home_directory.h"

#include <windows.h>

#include <shlobj.h>

namespace sorvane {

std::u16string HomeDirectory() {
    wchar_t* profile = nullptr;
    std::u16string home;
    if (::SHGetKnownFolderPath(FOLDERID_Profile, 0, nullptr, &profile) == S_OK) {
        const std::wstring_view text = profile;
        home.assign(text.begin(), text.end());
    }
    ::CoTaskMemFree(profile);
    return home;
}

}  // namespace sorvane
