// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/file_operations.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "fileio/file_handle_windows.h"
#include "fileio/long_paths_windows.h"
#include "fileio/ownership_windows.h"
#include "fileio/win32_error_windows.h"

namespace sorvane {
namespace {

std::error_code LastError() { return {ErrnoFromWin32(::GetLastError()), std::generic_category()}; }

constexpr DWORD kLinkOrJunction = FILE_ATTRIBUTE_REPARSE_POINT;

// A folder opened without following a link, and held so that no one can rename, move or delete it,
// nor any folder above it, while we work below: a path through it then stays the same folder.
// Invalid when the path is no folder or cannot be opened; is_link tells a link or junction.
struct PinnedFolder {
    FileHandle handle;
    bool is_link = false;
};

PinnedFolder PinFolder(const std::wstring& path) {
    PinnedFolder pinned;
    pinned.handle = FileHandle(::CreateFileW(path.c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                             FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (!pinned.handle.valid() ||
        !::GetFileInformationByHandleEx(pinned.handle.get(), FileAttributeTagInfo, &tag, sizeof tag) ||
        (tag.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        pinned.handle.reset();
        return pinned;
    }
    pinned.is_link = (tag.FileAttributes & kLinkOrJunction) != 0;
    return pinned;
}

// Deletes the entries of a pinned folder, then the folder itself. A reparse point (a junction, a
// symbolic link, a mount point) is removed as the link it is, never entered: each subfolder is
// looked at through its own handle, after it is pinned, so that a link swapped in for it since the
// listing is caught.
void RemoveTree(const std::wstring& folder) {
    {
        const PinnedFolder pinned = PinFolder(folder);
        if (!pinned.handle.valid()) return;
        if (pinned.is_link) {
            ::RemoveDirectoryW(folder.c_str());
            return;
        }
        WIN32_FIND_DATAW found{};
        const HANDLE search = ::FindFirstFileExW((folder + L"\\*").c_str(), FindExInfoBasic, &found,
                                                 FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = found.cFileName;
                if (name == L"." || name == L"..") continue;
                const std::wstring path = folder + L"\\" + name;
                const DWORD attributes = found.dwFileAttributes;
                // Read-only entries are deleted too, as a folder's deletion means.
                if ((attributes & FILE_ATTRIBUTE_READONLY) != 0)
                    ::SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
                if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
                    ::DeleteFileW(path.c_str());  // a link to a file goes, its target stays
                else
                    RemoveTree(path);
            } while (::FindNextFileW(search, &found));
            ::FindClose(search);
        }
    }
    ::RemoveDirectoryW(folder.c_str());  // only an empty folder, or a link: never what a link leads to
}

// Pins every folder below the drive's root down to the path's parent (the path has the "\\?\"
// prefix), refusing a link on the way: another user may have swapped one in for a folder since the
// panel listed it. Nothing when one is a link.
std::optional<std::vector<PinnedFolder>> PinFoldersAbove(const std::wstring& path) {
    std::vector<PinnedFolder> above;
    const std::size_t root_end = path.find(L'\\', path.starts_with(L"\\\\?\\UNC\\") ? 8 : 4);
    const std::size_t parent_end = path.find_last_of(L'\\');
    if (root_end == std::wstring::npos) return above;
    for (std::size_t end = path.find(L'\\', root_end + 1); end != std::wstring::npos && end <= parent_end;
         end = path.find(L'\\', end + 1)) {
        PinnedFolder pinned = PinFolder(path.substr(0, end));
        if (pinned.is_link) return std::nullopt;
        above.push_back(std::move(pinned));
    }
    return above;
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
    const HANDLE file =
        ::CreateFileW(ExtendedLengthPath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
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
    const std::wstring folder = ExtendedLengthPath(WithoutTrailingSeparator(path));
    const std::optional<std::vector<PinnedFolder>> above = PinFoldersAbove(folder);
    if (!above) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    const DWORD attributes = ::GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return {};
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        ::DeleteFileW(folder.c_str());
        return {};
    }
    RemoveTree(folder);  // a link to a folder: the link goes, its target stays
    return {};
}

std::error_code RemoveFile(const std::filesystem::path& path) {
    if (!::DeleteFileW(path.c_str())) return LastError();
    return {};
}

std::error_code CreateFolder(const std::filesystem::path& path) {
    // Owner-only, contents too: it will hold keys.
    OwnerOnlySecurity owner_only(true);
    if (owner_only.attributes() == nullptr) return {EACCES, std::generic_category()};
    if (!::CreateDirectoryW(path.c_str(), owner_only.attributes())) return LastError();
    return {};
}

}  // namespace sorvane
