// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

#include <string>
#include <vector>

#include "fileio/ownership_windows.h"
#include "support/access.h"
#include "support/access_windows.h"

namespace sorvane::test_support {

// The SDDL text is turned into a security descriptor, and only its DACL is applied to the path.
// Owner, group and audit list stay as they are.
bool SetAccessList(const std::filesystem::path& path, const wchar_t* sddl, bool protect) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &descriptor, nullptr))
        return false;
    BOOL present = FALSE, defaulted = FALSE;
    PACL dacl = nullptr;
    ::GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted);
    // A copy is made because SetNamedSecurityInfoW takes a non-const wide string for the name.
    std::wstring name = path.native();
    // The protected flag cuts the path off from its folder's inheritable entries. The unprotected
    // flag lets them apply again.
    const SECURITY_INFORMATION what = DACL_SECURITY_INFORMATION | (protect ? PROTECTED_DACL_SECURITY_INFORMATION
                                                                           : UNPROTECTED_DACL_SECURITY_INFORMATION);
    const DWORD status = ::SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT, what, nullptr, nullptr, dacl, nullptr);
    ::LocalFree(descriptor);
    return status == ERROR_SUCCESS;
}

bool OpenToEveryone(const std::filesystem::path& path) {
    // Grants full file access to the owner and to Everyone, protected from inherited entries, as
    // the header describes.
    return SetAccessList(path, L"D:P(A;;FA;;;OW)(A;;FA;;;WD)", true);
}

// The check looks only at allowed entries that apply to the object itself. Deny entries and
// inherit-only entries are skipped.
bool OthersMayAccess(const std::filesystem::path& path) {
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // A failed query counts as reachable by others, like a failed stat on POSIX.
    if (::GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl,
                                nullptr, &descriptor) != ERROR_SUCCESS)
        return true;
    std::vector<unsigned char> user = CurrentUserSid();
    // If the current user's SID cannot be had, every allowed entry other than the system or the
    // administrators counts as another account.
    const PSID us = user.empty() ? nullptr : user.data();
    // A null DACL lets every account in, so it counts as access by others at once and the loop
    // does not run.
    bool others = dacl == nullptr;
    // The loop stops at the first entry that grants access to another account.
    for (DWORD index = 0; !others && index < dacl->AceCount; ++index) {
        void* entry = nullptr;
        if (!::GetAce(dacl, index, &entry)) continue;
        const auto* header = static_cast<ACE_HEADER*>(entry);
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE || (header->AceFlags & INHERIT_ONLY_ACE) != 0) continue;
        const PSID sid = reinterpret_cast<PSID>(&static_cast<ACCESS_ALLOWED_ACE*>(entry)->SidStart);
        // The system and the administrators may reach every file anyway, as root does on Linux.
        const bool system =
            ::IsWellKnownSid(sid, WinLocalSystemSid) || ::IsWellKnownSid(sid, WinBuiltinAdministratorsSid);
        others = !system && (us == nullptr || !::EqualSid(sid, us));
    }
    ::LocalFree(descriptor);
    return others;
}

bool MakeUnreadable(const std::filesystem::path& folder) {
    // The new list gives the owner write access only and no right to list the folder, protected
    // from inherited entries.
    if (!SetAccessList(folder, L"D:P(A;;FW;;;OW)", true)) return false;
    WIN32_FIND_DATAW found{};
    // If listing the folder now fails, the list is enforced and the folder counts as unreadable.
    const HANDLE search = ::FindFirstFileW((folder / L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return true;
    ::FindClose(search);
    GiveBackAccess(folder);  // not enforced here (Wine)
    return false;
}

// The empty "D:" list, applied unprotected, drops the folder's explicit entries and lets its
// parent's inheritable entries apply again.
void GiveBackAccess(const std::filesystem::path& folder) { SetAccessList(folder, L"D:", false); }

}  // namespace sorvane::test_support
