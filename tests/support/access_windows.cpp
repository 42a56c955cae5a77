// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

#include <string>

#include "support/access.h"

namespace sorvane::test_support {

bool OpenToEveryone(const std::filesystem::path& path) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;;FA;;;OW)(A;;FA;;;WD)", SDDL_REVISION_1,
                                                                &descriptor, nullptr))
        return false;
    BOOL present = FALSE, defaulted = FALSE;
    PACL dacl = nullptr;
    ::GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted);
    std::wstring name = path.native();
    const DWORD status = ::SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT,
                                                 DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                                 nullptr, nullptr, dacl, nullptr);
    ::LocalFree(descriptor);
    return status == ERROR_SUCCESS;
}

}  // namespace sorvane::test_support
