// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/protected_folders.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "folders/home_directory.h"
#include "folders/path_names.h"

namespace sorvane {
namespace {

struct FolderIdentity {
    DWORD volume;
    DWORD index_high;
    DWORD index_low;
    bool operator==(const FolderIdentity&) const = default;
};

std::optional<FolderIdentity> IdentityOf(const std::wstring& path) {
    const HANDLE folder = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool got = ::GetFileInformationByHandle(folder, &info) != FALSE;
    ::CloseHandle(folder);
    if (!got) return std::nullopt;
    return FolderIdentity{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

std::wstring WithoutTrailingSeparators(std::wstring path) {
    while (path.size() > 3 && (path.back() == L'\\' || path.back() == L'/')) path.pop_back();
    return path;
}

// A volume's root, a drive's or one mounted in a folder: where the volume that holds it starts.
bool IsVolumeRoot(const std::wstring& folder) {
    std::wstring root(folder.size() + MAX_PATH, L'\0');
    if (!::GetVolumePathNameW(folder.c_str(), root.data(), static_cast<DWORD>(root.size()))) return false;
    root.resize(root.find(L'\0'));
    return SameFolder(WithoutTrailingSeparators(root), WithoutTrailingSeparators(folder));
}

struct ProtectedPlace {
    std::wstring path;
    FolderProtection why;
};

}  // namespace

FolderProtection ProtectionOf(const std::filesystem::path& folder_path,
                              const std::vector<std::u16string>& mount_points) {
    const std::wstring folder = WithoutTrailingSeparators(folder_path.native());
    // "C:\" and "C:" alike: a drive is never deleted or renamed as a whole.
    const bool bare_drive = folder.size() == 2 && folder[1] == L':';
    if (bare_drive || IsRootFolder(std::u16string_view(std::u16string(folder.begin(), folder.end()))))
        return FolderProtection::kRoot;
    std::vector<ProtectedPlace> places;
    const std::u16string home = HomeDirectory();
    if (!home.empty()) places.push_back({std::wstring(home.begin(), home.end()), FolderProtection::kHome});
    for (const std::u16string& mount_point : mount_points)
        places.push_back({std::wstring(mount_point.begin(), mount_point.end()), FolderProtection::kMountPoint});
    // By text first (letter case aside): a link standing in such a place is kept too.
    for (const ProtectedPlace& place : places)
        if (SameFolder(folder, WithoutTrailingSeparators(place.path))) return place.why;
    const DWORD attributes = ::GetFileAttributesW(folder.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        // A junction or link goes alone, unless it is a volume mounted in a folder.
        return IsVolumeRoot(folder) ? FolderProtection::kMountPoint : FolderProtection::kNone;
    }
    // Then as file system objects: the same folder reached another way.
    const std::optional<FolderIdentity> identity = IdentityOf(folder);
    if (!identity) return FolderProtection::kNone;
    for (const ProtectedPlace& place : places)
        if (identity == IdentityOf(place.path)) return place.why;
    return IsVolumeRoot(folder) ? FolderProtection::kMountPoint : FolderProtection::kNone;
}

}  // namespace sorvane
