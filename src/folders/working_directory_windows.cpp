// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/working_directory.h"

#include <windows.h>

#include <string>

#include "fileio/io_error.h"
#include "fileio/win32_error_windows.h"

namespace sorvane {
namespace {

// Without a separator at the end, except at a drive's root ("C:\").
std::filesystem::path WithoutTrailingSeparator(std::wstring path) {
    while (path.size() > 3 && (path.back() == L'\\' || path.back() == L'/')) path.pop_back();
    return std::filesystem::path(std::move(path));
}

}  // namespace

std::filesystem::path CurrentWorkingDirectory() {
    const DWORD size = ::GetCurrentDirectoryW(0, nullptr);
    std::wstring path(size, L'\0');
    const DWORD length = ::GetCurrentDirectoryW(size, path.data());
    if (length == 0 || length >= size) throw IoErrorFromWin32(IoAction::kReadFolder, u".", ::GetLastError());
    path.resize(length);
    return WithoutTrailingSeparator(std::move(path));
}

std::filesystem::path EnterFolder(const std::filesystem::path& folder) {
    // ".", ".." and repeated separators worked out in the text, as the system does with every path.
    const DWORD size = ::GetFullPathNameW(folder.c_str(), 0, nullptr, nullptr);
    std::wstring full(size, L'\0');
    const DWORD length = size == 0 ? 0 : ::GetFullPathNameW(folder.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) throw IoErrorFromWin32(IoAction::kOpenFolder, folder, ::GetLastError());
    full.resize(length);
    std::filesystem::path path = WithoutTrailingSeparator(std::move(full));
    if (!::SetCurrentDirectoryW(path.c_str())) throw IoErrorFromWin32(IoAction::kOpenFolder, folder, ::GetLastError());
    return path;
}

}  // namespace sorvane
