// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/syscalls_windows.h"

#include <cstddef>
#include <cstring>
#include <cwchar>
#include <vector>

namespace sorvane {
namespace {

// FILE_RENAME_INFO as Windows 10 has it, whose flags MinGW's headers name only for newer targets; the
// older form has a BOOLEAN ReplaceIfExists where the flags' first byte is.
struct RenameInformation {
    DWORD flags;
    HANDLE root;
    DWORD name_bytes;
    wchar_t name[1];
};
constexpr DWORD kReplaceIfExists = 0x1;                                     // FILE_RENAME_FLAG_REPLACE_IF_EXISTS
constexpr DWORD kPosixSemantics = 0x2;                                      // FILE_RENAME_FLAG_POSIX_SEMANTICS
constexpr auto kRenameInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);  // FileRenameInfoEx

bool Rename(HANDLE file, const wchar_t* target, FILE_INFO_BY_HANDLE_CLASS kind, DWORD flags) {
    const std::size_t name_bytes = std::wcslen(target) * sizeof(wchar_t);
    std::vector<unsigned char> buffer(offsetof(RenameInformation, name) + name_bytes + sizeof(wchar_t));
    auto* info = reinterpret_cast<RenameInformation*>(buffer.data());
    info->flags = flags;
    info->root = nullptr;
    info->name_bytes = static_cast<DWORD>(name_bytes);
    std::memcpy(info->name, target, name_bytes);
    return ::SetFileInformationByHandle(file, kind, info, static_cast<DWORD>(buffer.size())) != FALSE;
}

}  // namespace

bool RenameOpenFile(HANDLE file, const wchar_t* target) {
    // Windows 10 1709 and later on NTFS; elsewhere the classic rename, which the flag's first bit
    // (ReplaceIfExists) also drives.
    if (Rename(file, target, kRenameInfoEx, kReplaceIfExists | kPosixSemantics)) return true;
    const DWORD error = ::GetLastError();
    if (error != ERROR_INVALID_PARAMETER && error != ERROR_NOT_SUPPORTED && error != ERROR_INVALID_FUNCTION &&
        error != ERROR_CALL_NOT_IMPLEMENTED)
        return false;
    return Rename(file, target, FileRenameInfo, kReplaceIfExists);
}

WriteSyscalls& CurrentWriteSyscalls() {
    static WriteSyscalls calls{&::WriteFile, &::FlushFileBuffers, &RenameOpenFile};
    return calls;
}

}  // namespace sorvane
