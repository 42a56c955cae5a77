// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/win32_error_windows.h"

#include <windows.h>

#include <cerrno>

#include "text/unicode.h"

namespace sorvane {

// The system allocates the text itself, with language 0 leaving the choice of language to it. When
// it has no text for the code, the reason is "error" followed by the decimal code.
std::string Win32Reason(unsigned long code) {
    wchar_t* text = nullptr;
    const DWORD length =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0 || text == nullptr) return "error " + std::to_string(code);
    // The length counts wide characters without the terminating null, and the text is copied
    // before LocalFree releases it.
    std::u16string reason(text, text + length);
    ::LocalFree(text);
    // The system ends its texts with a full stop and a line break; ours go inside a sentence.
    while (!reason.empty() && (reason.back() == u'\n' || reason.back() == u'\r' || reason.back() == u' '))
        reason.pop_back();
    // Only one full stop is removed, after the trailing line breaks and spaces; "Access is
    // denied.\r\n" becomes "Access is denied".
    if (!reason.empty() && reason.back() == u'.') reason.pop_back();
    return Utf16ToUtf8(reason);
}

// Gives the nearest errno value for IoError::error_number. Every code not listed, zero included,
// gives EIO.
int ErrnoFromWin32(unsigned long code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
            return ENOENT;
        case ERROR_DIRECTORY:
            return ENOTDIR;
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT:
            return EACCES;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return EBUSY;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_FILENAME_EXCED_RANGE:
            return ENAMETOOLONG;
        case ERROR_DIR_NOT_EMPTY:
            return ENOTEMPTY;
        case ERROR_INVALID_NAME:
            return EINVAL;
        default:
            return EIO;
    }
}

// The message carries the system's own text, while the stored number is the mapped errno, so
// error_number can be compared with errno constants.
IoError IoErrorFromWin32(IoAction action, const std::filesystem::path& path, unsigned long code) {
    const IoError described = IoErrorWithReason(action, path, Win32Reason(code));
    return IoError(path, described.what(), ErrnoFromWin32(code));
}

}  // namespace sorvane
