// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/program_directory.h"

#include <windows.h>

#include <string>

namespace sorvane {

// Returns the running executable's folder with its trailing separator, doubling the buffer until
// the whole name fits; ".\" when the name cannot be read at all.
std::u16string ProgramDirectory() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return u".\\";
        // Only a length below the buffer size proves the whole name was written; a length equal to
        // the size means it was cut short.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);  // cut short: a path longer than MAX_PATH
    }
    // Keeps everything up to and including the last separator: "C:\app\sorvane.exe" gives
    // "C:\app\"; with no separator npos + 1 is 0 and the text becomes empty.
    path.resize(path.find_last_of(L"\\/") + 1);
    return std::u16string(path.begin(), path.end());
}

}  // namespace sorvane
