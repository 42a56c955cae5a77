// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/file_operations.h"

#include <windows.h>

#include <string>

#include "fileio/win32_error_windows.h"

namespace sorvane {
namespace {

std::error_code LastError() { return {ErrnoFromWin32(::GetLastError()), std::generic_category()}; }

constexpr DWORD kLinkOrJunction = FILE_ATTRIBUTE_REPARSE_POINT;

// Deletes the entries of a folder, then the folder itself. A reparse point (a junction, a symbolic
// link, a mount point) is removed as the link it is, never entered.
void RemoveTree(const std::wstring& folder) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileExW((folder + L"\\*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                             nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring path = folder + L"\\" + name;
            const DWORD attributes = found.dwFileAttributes;
            // Read-only entries are deleted too, as a folder's deletion means.
            if ((attributes & FILE_ATTRIBUTE_READONLY) != 0)
                ::SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
            if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
                ::DeleteFileW(path.c_str());
            } else if ((attributes & kLinkOrJunction) != 0) {
                ::RemoveDirectoryW(path.c_str());  // removes the junction itself, not what it leads to
            } else {
                RemoveTree(path);
            }
        } while (::FindNextFileW(search, &found));
        ::FindClose(search);
    }
    ::RemoveDirectoryW(folder.c_str());
}

// Whether a folder on the way down to the path's last component is a link or junction: another user
// may have swapped one in for a folder since the panel listed it.
bool LinkAbove(const std::filesystem::path& path) {
    std::filesystem::path above;
    const std::filesystem::path parent = path.parent_path();
    for (const std::filesystem::path& part : parent.relative_path()) {
        above = above.empty() ? parent.root_path() / part : above / part;
        const DWORD attributes = ::GetFileAttributesW(above.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & kLinkOrJunction) != 0) return true;
    }
    return false;
}

std::filesystem::path WithoutTrailingSeparator(const std::filesystem::path& path) {
    std::wstring text = path.native();
    while (text.size() > 3 && (text.back() == L'\\' || text.back() == L'/')) text.pop_back();
    return text;
}

}  // namespace

bool FileExists(const std::filesystem::path& path) {
    if (path.empty()) return false;
    // Follows links: a dangling one does not exist.
    const HANDLE file = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool is_file = ::GetFileInformationByHandle(file, &info) != FALSE &&
                         (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
                         ::GetFileType(file) == FILE_TYPE_DISK;
    ::CloseHandle(file);
    return is_file;
}

bool FolderExists(const std::filesystem::path& path) {
    if (path.empty()) return false;
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::error_code MoveFileNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (from.empty()) return {ENOENT, std::generic_category()};
    if (!::MoveFileW(from.c_str(), to.c_str())) return LastError();  // fails when the target exists
    return {};
}

std::error_code RenameDir(const std::filesystem::path& DirFrom, const std::filesystem::path& DirTo) {
    if (!::MoveFileW(WithoutTrailingSeparator(DirFrom).c_str(), WithoutTrailingSeparator(DirTo).c_str()))
        return LastError();
    return {};
}

std::error_code RemoveAll(const std::filesystem::path& path) {
    const std::filesystem::path folder = WithoutTrailingSeparator(path);
    if (LinkAbove(folder)) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    const DWORD attributes = ::GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return {};
    if ((attributes & kLinkOrJunction) != 0) {
        // A link to a folder: the link goes, its target stays.
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            ::RemoveDirectoryW(folder.c_str());
        else
            ::DeleteFileW(folder.c_str());
        return {};
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        ::DeleteFileW(folder.c_str());
        return {};
    }
    RemoveTree(folder.native());
    return {};
}

std::error_code RemoveFile(const std::filesystem::path& path) {
    if (!::DeleteFileW(path.c_str())) return LastError();
    return {};
}

std::error_code CreateFolder(const std::filesystem::path& path) {
    // Inherits its parent's access: a key folder under the user's profile is the user's alone.
    if (!::CreateDirectoryW(path.c_str(), nullptr)) return LastError();
    return {};
}

}  // namespace sorvane
