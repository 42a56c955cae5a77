// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/file_operations.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "fileio/file_descriptor.h"

namespace sorvane {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// rename that fails with EEXIST instead of replacing; ENOSYS/EINVAL where the file system lacks it.
int RenameNoReplace(const std::string& from, const std::string& to) {
    return static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE));
}

bool NoReplaceUnsupported(int error_number) { return error_number == EINVAL || error_number == ENOSYS; }

// Deletes the entries of an open folder, then the folder itself, never following a link.
void RemoveTree(int parent_fd, const char* name) {
    const int fd = ::openat(parent_fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    DIR* folder = ::fdopendir(fd);
    if (folder == nullptr) {
        ::close(fd);
        return;
    }
    while (const dirent* entry = ::readdir(folder)) {
        const std::string entry_name = entry->d_name;
        if (entry_name == "." || entry_name == "..") continue;
        bool is_folder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat info {};
            is_folder = ::fstatat(fd, entry_name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
        }
        if (is_folder) {
            RemoveTree(fd, entry_name.c_str());
        } else {
            ::unlinkat(fd, entry_name.c_str(), 0);
        }
    }
    ::closedir(folder);
    ::unlinkat(parent_fd, name, AT_REMOVEDIR);
}

// Opens the folder that holds the path's last component, from the top down, never through a
// symbolic link: a folder on the way that another user swapped for a link since it was listed ends
// the walk (errno ELOOP). name receives the last component. Invalid when the walk fails.
FileDescriptor OpenParentWithoutLinks(const std::string& path, std::string& name) {
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start && path.compare(start, end - start, ".") != 0) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    if (parts.empty()) return FileDescriptor();
    name = parts.back();
    parts.pop_back();
    int folder = ::open(path.starts_with('/') ? "/" : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const std::string& part : parts) {
        if (folder < 0) break;
        const int next = ::openat(folder, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat info {};
        // O_DIRECTORY gives ENOTDIR for a link; say what it is.
        if (next < 0 && ::fstatat(folder, part.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode))
            errno = ELOOP;
        const int error = errno;
        ::close(folder);
        errno = error;
        folder = next;
    }
    return FileDescriptor(folder);
}

}  // namespace

bool FileExists(const std::filesystem::path& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool FolderExists(const std::filesystem::path& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::error_code MoveFileNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    const std::string& source = from.native();
    const std::string& target = to.native();
    if (RenameNoReplace(source, target) == 0) return {};
    if (!NoReplaceUnsupported(errno)) return LastError();
    // A hard link fails when the target exists; then the old name goes.
    if (::link(source.c_str(), target.c_str()) != 0) return LastError();
    if (::unlink(source.c_str()) != 0) {
        const std::error_code error = LastError();
        ::unlink(target.c_str());
        return error;
    }
    return {};
}

std::error_code RenameDir(const std::filesystem::path& DirFrom, const std::filesystem::path& DirTo) {
    const std::string& source = DirFrom.native();
    const std::string& target = DirTo.native();
    if (RenameNoReplace(source, target) == 0) return {};
    if (!NoReplaceUnsupported(errno)) return LastError();
    struct stat info {};
    if (::lstat(target.c_str(), &info) == 0) return {EEXIST, std::generic_category()};
    if (::rename(source.c_str(), target.c_str()) != 0) return LastError();
    return {};
}

std::error_code RemoveAll(const std::filesystem::path& path) {
    std::string name;
    const FileDescriptor parent = OpenParentWithoutLinks(path.native(), name);
    if (!parent.valid()) return errno == ELOOP ? LastError() : std::error_code();
    struct stat info {};
    if (::fstatat(parent.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return {};
    if (!S_ISDIR(info.st_mode)) {
        ::unlinkat(parent.get(), name.c_str(), 0);  // a link to a folder: the link goes, its target stays
        return {};
    }
    RemoveTree(parent.get(), name.c_str());
    return {};
}

std::error_code RemoveFile(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0) return LastError();
    return {};
}

std::error_code CreateFolder(const std::filesystem::path& path) {
    if (::mkdir(path.c_str(), S_IRWXU) != 0) return LastError();
    return {};
}

}  // namespace sorvane
