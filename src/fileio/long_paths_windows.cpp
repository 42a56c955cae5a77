// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/long_paths_windows.h"

#include <windows.h>

namespace sorvane {

std::wstring ExtendedLengthPath(const std::filesystem::path& path) {
    const std::wstring& native = path.native();
    if (native.starts_with(L"\\\\?\\")) return native;
    // The first call, with no buffer, returns a size that counts the terminating null, so the
    // second call's length must come out below it. A length of size or more, like any failure,
    // returns the input unchanged.
    const DWORD size = ::GetFullPathNameW(native.c_str(), 0, nullptr, nullptr);
    if (size == 0) return native;
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(native.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) return native;
    full.resize(length);
    if (full.starts_with(L"\\\\.\\")) return full;  // a device: no prefix makes it a file
    // A share path "\\server\share\x" loses its two leading backslashes and becomes
    // "\\?\UNC\server\share\x".
    if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

}  // namespace sorvane
