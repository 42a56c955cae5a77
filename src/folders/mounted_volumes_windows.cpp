// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/mounted_volumes.h"

#include <windows.h>

namespace sorvane {

// The drives in letter order ("C:\", "D:\"), as the system lists them; a drive with no disk in it
// stays, as the drive list shows it.
std::vector<std::u16string> MountedVolumeRoots() {
    std::wstring buffer(::GetLogicalDriveStringsW(0, nullptr) + 1, L'\0');
    const DWORD length = ::GetLogicalDriveStringsW(static_cast<DWORD>(buffer.size()), buffer.data());
    std::vector<std::u16string> roots;
    for (std::size_t start = 0; start < length && buffer[start] != L'\0';) {
        const std::size_t end = buffer.find(L'\0', start);
        roots.emplace_back(buffer.begin() + static_cast<std::ptrdiff_t>(start),
                           buffer.begin() + static_cast<std::ptrdiff_t>(end));
        start = end + 1;
    }
    return roots;
}

}  // namespace sorvane
