// SPDX-License-Identifier: GPL-3.0-or-later
#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>

#include "fileio/io_error.h"
#include "fileio/path_text.h"
#include "folders/folder_reading.h"

namespace sorvane {

// d_type spares a stat per entry.
void ReadFolderEntries(const std::filesystem::path& folder,
                       const std::function<void(FolderEntry&& entry, bool is_folder)>& visit) {
    DIR* dir = ::opendir(folder.c_str());
    // Nothing is open yet, so the failure can be thrown directly, carrying errno.
    if (dir == nullptr) throw IoErrorFromErrno(IoAction::kReadFolder, folder, errno);
    const int fd = ::dirfd(dir);
    // The visitor may throw; the handler closes the folder and rethrows, so the stream is never
    // leaked.
    try {
        while (const dirent* entry = ::readdir(dir)) {
            if (entry->d_name[0] == '.') continue;  // ".", ".." and hidden entries
            bool is_folder = entry->d_type == DT_DIR;
            // Flag 0 follows the link: a link to a folder counts as a folder, and one whose stat
            // fails counts as a file.
            if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
                struct stat info {};
                // A dangling link still shows as a file name.
                is_folder = ::fstatat(fd, entry->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
            }
            const std::string_view name = entry->d_name;
            // The name is copied out before the next readdir, which may reuse the entry's storage.
            visit(FolderEntry{std::string(name), DisplayText(name)}, is_folder);
        }
    } catch (...) {
        ::closedir(dir);
        throw;
    }
    ::closedir(dir);
}

}  // namespace sorvane
