// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/ownership_windows.h"

#include <aclapi.h>
#include <sddl.h>

#include <functional>
#include <string>
#include <vector>

namespace sorvane {
namespace {

bool IsWellKnown(PSID sid, WELL_KNOWN_SID_TYPE type) { return ::IsWellKnownSid(sid, type) != FALSE; }

// Us, or those who may change anything on this machine anyway (as root on Linux).
bool IsUsOrTheSystem(PSID sid, const std::vector<unsigned char>& us) {
    if (!us.empty() && ::EqualSid(sid, const_cast<unsigned char*>(us.data()))) return true;
    return IsWellKnown(sid, WinLocalSystemSid) || IsWellKnown(sid, WinBuiltinAdministratorsSid) ||
           IsWellKnown(sid, WinCreatorOwnerSid) || IsWellKnown(sid, WinCreatorOwnerRightsSid);
}

constexpr ACCESS_MASK kChangingRights = FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY |
                                        FILE_DELETE_CHILD | DELETE | WRITE_DAC | WRITE_OWNER | GENERIC_WRITE |
                                        GENERIC_ALL;

// Whether the file's volume keeps access lists at all (NTFS, ReFS; not FAT or exFAT).
bool VolumeKeepsAccessLists(const wchar_t* path) {
    wchar_t volume[MAX_PATH + 1];
    DWORD flags = 0;
    return ::GetVolumePathNameW(path, volume, MAX_PATH) &&
           ::GetVolumeInformationW(volume, nullptr, 0, nullptr, nullptr, &flags, nullptr, 0) &&
           (flags & FILE_PERSISTENT_ACLS) != 0;
}

// keeps_access_lists: whether the file system could have said who may change the file.
FileOwnership OwnershipFrom(DWORD status, PSID owner, PACL dacl, PSECURITY_DESCRIPTOR descriptor,
                            const std::function<bool()>& keeps_access_lists) {
    FileOwnership ownership;
    // A file system without security (FAT on a USB stick) knows no other users: as on Linux, where
    // such a volume belongs to whoever mounted it, it counts as ours.
    if (status == ERROR_NOT_SUPPORTED) return ownership;
    if (status != ERROR_SUCCESS) {
        ownership.writable_by_others = true;  // unknown is not safe
        return ownership;
    }
    const std::vector<unsigned char> us = CurrentUserSid();
    ownership.owned_by_another_user = owner != nullptr && !IsUsOrTheSystem(owner, us);
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    ::GetSecurityDescriptorControl(descriptor, &control, &revision);
    // No access list at all lets everyone in, where the file system keeps them.
    if ((control & SE_DACL_PRESENT) == 0 || dacl == nullptr) {
        ownership.writable_by_others = keeps_access_lists();
        return ownership;
    }
    for (DWORD index = 0; index < dacl->AceCount; ++index) {
        void* entry = nullptr;
        if (!::GetAce(dacl, index, &entry)) continue;
        const auto* header = static_cast<ACE_HEADER*>(entry);
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE || (header->AceFlags & INHERIT_ONLY_ACE) != 0) continue;
        auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(entry);
        if ((allowed->Mask & kChangingRights) == 0) continue;
        if (!IsUsOrTheSystem(reinterpret_cast<PSID>(&allowed->SidStart), us)) {
            ownership.writable_by_others = true;
            break;
        }
    }
    return ownership;
}

constexpr SECURITY_INFORMATION kWanted = OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;

}  // namespace

std::vector<unsigned char> CurrentUserSid() {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    const bool got = size != 0 && ::GetTokenInformation(token, TokenUser, buffer.data(), size, &size);
    ::CloseHandle(token);
    if (!got) return {};
    const PSID sid = reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid;
    std::vector<unsigned char> copy(::GetLengthSid(sid));
    ::CopySid(static_cast<DWORD>(copy.size()), copy.data(), sid);
    return copy;
}

FileOwnership OwnershipOf(HANDLE handle) {
    PSID owner = nullptr;
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD status =
        ::GetSecurityInfo(handle, SE_FILE_OBJECT, kWanted, &owner, nullptr, &dacl, nullptr, &descriptor);
    const FileOwnership ownership = OwnershipFrom(status, owner, dacl, descriptor, [handle] {
        std::wstring path(MAX_PATH, L'\0');
        const DWORD length = ::GetFinalPathNameByHandleW(handle, path.data(), MAX_PATH, VOLUME_NAME_DOS);
        return length == 0 || length >= MAX_PATH || VolumeKeepsAccessLists(path.substr(0, length).c_str());
    });
    if (descriptor != nullptr) ::LocalFree(descriptor);
    return ownership;
}

FileOwnership OwnershipOf(const wchar_t* path) {
    PSID owner = nullptr;
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD status =
        ::GetNamedSecurityInfoW(path, SE_FILE_OBJECT, kWanted, &owner, nullptr, &dacl, nullptr, &descriptor);
    const FileOwnership ownership =
        OwnershipFrom(status, owner, dacl, descriptor, [path] { return VolumeKeepsAccessLists(path); });
    if (descriptor != nullptr) ::LocalFree(descriptor);
    return ownership;
}

OwnerOnlySecurity::OwnerOnlySecurity(bool for_folder) {
    const std::vector<unsigned char> us = CurrentUserSid();
    wchar_t* sid_text = nullptr;
    if (us.empty() || !::ConvertSidToStringSidW(const_cast<unsigned char*>(us.data()), &sid_text)) return;
    // Protected: nothing inherited from the folder; full access for us alone (and for what a folder
    // will hold).
    const std::wstring sddl = std::wstring(for_folder ? L"D:P(A;OICI;FA;;;" : L"D:P(A;;FA;;;") + sid_text + L")";
    ::LocalFree(sid_text);
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1, &descriptor_, nullptr))
        descriptor_ = nullptr;
    attributes_.nLength = sizeof attributes_;
    attributes_.lpSecurityDescriptor = descriptor_;
    attributes_.bInheritHandle = FALSE;
}

PACL OwnerOnlySecurity::access_list() const {
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL dacl = nullptr;
    if (descriptor_ == nullptr || !::GetSecurityDescriptorDacl(descriptor_, &present, &dacl, &defaulted) || !present)
        return nullptr;
    return dacl;
}

OwnerOnlySecurity::~OwnerOnlySecurity() {
    if (descriptor_ != nullptr) ::LocalFree(descriptor_);
}

}  // namespace sorvane
