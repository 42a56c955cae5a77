// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "fileio/io_error.h"
#include "fileio/long_paths_windows.h"
#include "fileio/win32_error_windows.h"
#include "folders/folder_reading.h"

namespace sorvane {

// Hidden and system entries stay out, as dot files do on Linux (Wine marks those hidden).
void ReadFolderEntries(const std::filesystem::path& folder,
                       const std::function<void(FolderEntry&& entry, bool is_folder)>& visit) {
    std::wstring pattern = ExtendedLengthPath(folder);
    // The "*" must follow a separator; a path that already ends in one, such as a drive root
    // "C:\", gets none added.
    if (!pattern.empty() && pattern.back() != L'\\') pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                                             FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND) return;  // an empty drive root has not even "." and ".."
        throw IoErrorFromWin32(IoAction::kReadFolder, folder, error);
    }
    // If the visitor throws, the search handle is closed before the exception goes on.
    try {
        do {
            const std::wstring_view name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            // Entries with either attribute are skipped, folders included, so they appear in
            // neither list.
            if ((found.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0) continue;
            // The shown text is the same UTF-16 code units as the name, only retyped.
            visit(FolderEntry{std::wstring(name), std::u16string(name.begin(), name.end())},
                  (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
        } while (::FindNextFileW(search, &found));
    } catch (...) {
        ::FindClose(search);
        throw;
    }
    // FindNextFileW's reason is read before FindClose can overwrite it; any reason other than the
    // list's end is a read failure, thrown once the handle is closed.
    const DWORD error = ::GetLastError();
    ::FindClose(search);
    if (error != ERROR_NO_MORE_FILES) throw IoErrorFromWin32(IoAction::kReadFolder, folder, error);
}

}  // namespace sorvane
