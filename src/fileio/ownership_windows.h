// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <vector>

#include "fileio/file_reading.h"

// Who besides us may change a file or folder, for the Windows file layer, from its security
// descriptor.
namespace sorvane {

// The current user's SID, from the process token, as bytes; empty when it cannot be read.
std::vector<unsigned char> CurrentUserSid();

// The owner and access list of an open handle (opened with READ_CONTROL) or of a named object. A
// file system without security (FAT, exFAT) reads as ours and closed to others; a descriptor that
// cannot be read, as open to others.
FileOwnership OwnershipOf(HANDLE handle);
FileOwnership OwnershipOf(const wchar_t* path);

// A security descriptor that lets the current user alone in (owner-only, nothing inherited), for a
// file or folder created with it (a folder's contents inherit it); LocalFree's it at the end of its
// scope. Null when it cannot be made.
class OwnerOnlySecurity {
public:
    explicit OwnerOnlySecurity(bool for_folder = false);
    ~OwnerOnlySecurity();
    OwnerOnlySecurity(const OwnerOnlySecurity&) = delete;
    OwnerOnlySecurity& operator=(const OwnerOnlySecurity&) = delete;
    SECURITY_ATTRIBUTES* attributes() { return descriptor_ != nullptr ? &attributes_ : nullptr; }
    // Its access list, for a file that exists already; null when there is none.
    PACL access_list() const;

private:
    PSECURITY_DESCRIPTOR descriptor_ = nullptr;
    SECURITY_ATTRIBUTES attributes_{};
};

}  // namespace sorvane
