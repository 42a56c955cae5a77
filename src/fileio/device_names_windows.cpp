// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/device_names_windows.h"

#include <windows.h>

#include <string>

namespace sorvane {

// The system's own rule, as every file call applies it: a device's name comes back as "\\.\NAME".
bool NamesADevice(const std::filesystem::path& path) {
    const DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) return false;
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) return false;
    full.resize(length);
    return full.starts_with(L"\\\\.\\");
}

}  // namespace sorvane
