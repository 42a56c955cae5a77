// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/atomic_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "fileio/file_descriptor.h"
#include "fileio/io_error.h"
#include "fileio/ownership_posix.h"
#include "fileio/syscalls_posix.h"
#include "fileio/temporary_names.h"
#include "fileio/write_all_posix.h"

namespace sorvane {
namespace {

constexpr int kMaxLinkDepth = 40;
constexpr int kMaxNameAttempts = 100;
constexpr int kMaxRenameAttempts = 3;

std::string::size_type NameStart(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

// The kernel's rule for links in shared folders (fs.protected_symlinks), which following a link by
// hand would bypass: in a sticky folder that everyone may write, only a link of ours or of the
// folder's owner is followed. Another user's link there could lead a key into a file they can read.
void RefuseForeignLinkInSharedFolder(const std::string& path, const struct stat& link,
                                     const std::filesystem::path& shown) {
    const std::string folder = NameStart(path) == 0 ? "." : path.substr(0, NameStart(path));
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return;
    const bool shared = (info.st_mode & S_ISVTX) != 0 && (info.st_mode & S_IWOTH) != 0;
    if (shared && link.st_uid != ::geteuid() && link.st_uid != info.st_uid)
        throw IoErrorWithReason(IoAction::kWriteFile, shown, kForeignLinkInSharedFolder);
}

// Follows symbolic links to the file that is really written; a missing file is its own target.
std::string ResolveLinks(std::string path, const std::filesystem::path& shown) {
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        RefuseForeignLinkInSharedFolder(path, info, shown);
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) throw IoErrorFromErrno(IoAction::kWriteFile, shown, errno);
        target.resize(static_cast<std::size_t>(length));
        path = target.front() == '/' ? target : path.substr(0, NameStart(path)) + target;
    }
    throw IoErrorFromErrno(IoAction::kWriteFile, shown, ELOOP);
}

// Writes all bytes from the descriptor's current offset, through the replaceable write call.
int WriteWhole(int fd, std::string_view bytes) { return WriteAll(fd, bytes, CurrentWriteSyscalls().write); }

// Copies the extended attributes (ACLs among them) of one open file to another, as far as allowed.
void CopyExtendedAttributes(int from, int to) {
    const ssize_t size = ::flistxattr(from, nullptr, 0);
    if (size <= 0) return;
    std::vector<char> names(static_cast<std::size_t>(size));
    const ssize_t got = ::flistxattr(from, names.data(), names.size());
    if (got <= 0) return;
    std::vector<char> value;
    for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
        const char* name = names.data() + at;
        at += std::char_traits<char>::length(name) + 1;
        const ssize_t length = ::fgetxattr(from, name, nullptr, 0);
        if (length < 0) continue;
        value.resize(static_cast<std::size_t>(length));
        const ssize_t read = ::fgetxattr(from, name, value.data(), value.size());
        if (read >= 0) {
            [[maybe_unused]] const int ignored = ::fsetxattr(to, name, value.data(), static_cast<std::size_t>(read), 0);
        }
    }
}

// One write of one target: the folder held open, so that every step acts on the same folder.
class TargetWrite {
public:
    TargetWrite(const std::filesystem::path& shown, const std::string& target, FileSharing sharing)
        : shown_(shown),
          sharing_(sharing),
          name_(target.substr(NameStart(target))),
          folder_(::open(NameStart(target) == 0 ? "." : target.substr(0, NameStart(target)).c_str(),
                         O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (!folder_.valid()) throw Fail(errno);
    }

    void Run(std::string_view bytes) {
        if (sharing_ == FileSharing::kOwnerOnly) RefuseSharedFolder();
        struct stat existing {};
        const bool exists = ::fstatat(folder_.get(), name_.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
        if (!exists && errno != ENOENT) throw Fail(errno);
        if (exists) {
            if (S_ISLNK(existing.st_mode)) throw Fail(ELOOP);  // a link put here while we looked
            if (S_ISDIR(existing.st_mode)) throw Fail(EISDIR);
            if (!S_ISREG(existing.st_mode)) throw IoErrorWithReason(IoAction::kWriteFile, shown_, kNotARegularFile);
            RefuseForeignOwner(existing);
            // A replacement would bypass a file that its owner made read-only: refuse as a plain write would.
            if (::faccessat(folder_.get(), name_.c_str(), W_OK, AT_EACCESS) != 0) throw Fail(errno);
            // A rename would split the file from its other names.
            if (existing.st_nlink > 1) return UpdateInPlace(bytes);
        }
        RemoveLeftovers();
        // Where the temporary file must be named from birth, a concurrent writer's clean-up may take it
        // in the moment between its creation and our lock: then the rename finds nothing, and we write
        // once more. The lock is held until the rename is done.
        for (int lost = 0;;) {
            FileDescriptor temporary = CreateTemporary();
            if (!temporary.valid()) {
                if (exists && (errno == EACCES || errno == EPERM)) return UpdateInPlace(bytes);  // folder not ours
                throw Fail(errno);
            }
            if (const int error = FillTemporary(temporary.get(), bytes, exists ? &existing : nullptr)) {
                Discard(temporary);
                throw Fail(error);
            }
            if (temporary_name_.empty()) {
                if (const int error = NameTemporary(temporary.get())) {
                    if (error != ENOENT && error != EPERM) throw Fail(error);
                    unnamed_works_ = false;  // no /proc to name it through: write a named one instead
                    continue;
                }
            }
            if (CurrentWriteSyscalls().renameat(folder_.get(), temporary_name_.c_str(), folder_.get(), name_.c_str()) ==
                0)
                break;  // flushed before: closing can lose nothing now
            const int error = errno;
            Discard(temporary);
            if (error != ENOENT || ++lost > kMaxRenameAttempts) throw Fail(error);
        }
        ::fsync(folder_.get());  // the rename is done; a folder that cannot be flushed only loses durability
    }

private:
    IoError Fail(int error_number) const { return IoErrorFromErrno(IoAction::kWriteFile, shown_, error_number); }
    IoError Refuse(std::string_view reason) const { return IoErrorWithReason(IoAction::kWriteFile, shown_, reason); }

    void RefuseForeignOwner(const struct stat& info) const {
        if (OwnedByAnotherUser(info)) throw Refuse(kOwnedByAnotherUser);
    }

    // Another user who may change the folder may swap the file for one of theirs.
    void RefuseSharedFolder() const {
        struct stat info {};
        if (::fstat(folder_.get(), &info) != 0) throw Fail(errno);
        if (OwnedByAnotherUser(info) || WritableByOthers(info)) throw Refuse(kFolderWritableByOthers);
    }

    // The permissions a file written over one with these may have.
    mode_t AllowedMode(mode_t existing_mode, bool group_kept) const {
        if (sharing_ == FileSharing::kOwnerOnly) return S_IRUSR | S_IWUSR;
        return existing_mode & (group_kept ? 07770 : 07700);
    }

    std::string TemporaryPrefix() const { return sorvane::TemporaryPrefix(std::string_view(name_)); }

    // A new file, created by us alone (never an existing file, never through a link), owner-only from
    // the start and locked while we write it. Where the file system allows, it has no name until it is
    // locked and whole, so that no other writer's clean-up can ever see it unlocked; temporary_name_
    // is then empty. Invalid, errno set, on failure.
    FileDescriptor CreateTemporary() {
        temporary_name_.clear();
        if (unnamed_works_) {
            FileDescriptor fd(::openat(folder_.get(), ".", O_WRONLY | O_TMPFILE | O_CLOEXEC, S_IRUSR | S_IWUSR));
            if (fd.valid()) {
                ::flock(fd.get(), LOCK_EX);
                return fd;
            }
            if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return FileDescriptor();
            unnamed_works_ = false;
        }
        const std::string prefix = TemporaryPrefix();
        for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
            temporary_name_ = prefix + RandomTemporarySuffix();
            FileDescriptor fd(::openat(folder_.get(), temporary_name_.c_str(),
                                       O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
            if (fd.valid()) {
                ::flock(fd.get(), LOCK_EX);
                return fd;
            }
            if (errno != EEXIST) return FileDescriptor();
        }
        errno = EEXIST;
        return FileDescriptor();
    }

    // Links the locked, unnamed temporary file under a fresh name of the temporary pattern (never over
    // an existing name). 0 or an errno; ENOENT or EPERM when this system cannot name it.
    int NameTemporary(int fd) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        const std::string prefix = TemporaryPrefix();
        for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
            const std::string name = prefix + RandomTemporarySuffix();
            int linked = ::linkat(AT_FDCWD, self.c_str(), folder_.get(), name.c_str(), AT_SYMLINK_FOLLOW);
            if (linked != 0 && errno == ENOENT) linked = ::linkat(fd, "", folder_.get(), name.c_str(), AT_EMPTY_PATH);
            if (linked == 0) {
                temporary_name_ = name;
                return 0;
            }
            if (errno != EEXIST) return errno;
        }
        return EEXIST;
    }

    // Content, owner, attributes and mode of the file it replaces, then flushed. 0 or an errno.
    int FillTemporary(int fd, std::string_view bytes, const struct stat* existing) {
        if (const int error = WriteWhole(fd, bytes)) return error;
        if (existing != nullptr) {
            bool group_kept = existing->st_gid == ::getegid();
            if (sharing_ == FileSharing::kGroupKept && (existing->st_uid != ::geteuid() || !group_kept)) {
                // Owner and group when we may (as root); else the group alone when we are one of it
                // (colleagues keep the key); else the file becomes ours, as any new copy would.
                group_kept = ::fchown(fd, existing->st_uid, existing->st_gid) == 0 ||
                             ::fchown(fd, static_cast<uid_t>(-1), existing->st_gid) == 0;
            }
            // From the file looked at, not one swapped in since: its ACL could grant someone the key.
            const FileDescriptor old(
                ::openat(folder_.get(), name_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            struct stat opened {};
            const bool same = old.valid() && ::fstat(old.get(), &opened) == 0 && opened.st_dev == existing->st_dev &&
                              opened.st_ino == existing->st_ino;
            if (same && sharing_ == FileSharing::kGroupKept) CopyExtendedAttributes(old.get(), fd);
            if (::fchmod(fd, AllowedMode(existing->st_mode, group_kept)) != 0) return errno;
        }
        if (CurrentWriteSyscalls().fsync(fd) != 0) return errno;
        return 0;
    }

    void Discard(FileDescriptor& temporary) {
        ::close(temporary.release());
        if (!temporary_name_.empty()) ::unlinkat(folder_.get(), temporary_name_.c_str(), 0);
    }

    // Temporary files of this target left by a writer that died: regular files of ours, of our name
    // pattern, that no live writer holds locked.
    void RemoveLeftovers() {
        const std::string prefix = TemporaryPrefix();
        const int listing = ::openat(folder_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (listing < 0) return;
        DIR* dir = ::fdopendir(listing);
        if (dir == nullptr) {
            ::close(listing);
            return;
        }
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name = entry->d_name;
            if (name.size() != prefix.size() + kTemporarySuffixLength || name.substr(0, prefix.size()) != prefix)
                continue;
            const FileDescriptor fd(
                ::openat(folder_.get(), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            struct stat info {};
            if (!fd.valid() || ::fstat(fd.get(), &info) != 0) continue;
            if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
            if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;  // a writer is at work on it
            ::unlinkat(folder_.get(), entry->d_name, 0);
        }
        ::closedir(dir);
    }

    // Overwrites the file itself, keeping its inode, names, owner and attributes: the new line goes in
    // first and the rest is cut after it, so the first line is whole at every moment of a good write.
    void UpdateInPlace(std::string_view bytes) {
        const FileDescriptor fd(::openat(folder_.get(), name_.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!fd.valid()) throw Fail(errno);
        struct stat info {};
        if (::fstat(fd.get(), &info) != 0) throw Fail(errno);
        if (!S_ISREG(info.st_mode)) throw IoErrorWithReason(IoAction::kWriteFile, shown_, kNotARegularFile);
        RefuseForeignOwner(info);  // the file we opened, not only the one we looked at
        const mode_t allowed = AllowedMode(info.st_mode, true);
        if ((info.st_mode & 07777) != allowed && ::fchmod(fd.get(), allowed) != 0) throw Refuse(kOpenToOthers);
        ::flock(fd.get(), LOCK_EX);  // readers and another writer updating in place wait for us
        if (::lseek(fd.get(), 0, SEEK_SET) != 0) throw Fail(errno);
        if (const int error = WriteWhole(fd.get(), bytes)) throw Fail(error);
        if (::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0) throw Fail(errno);
        if (CurrentWriteSyscalls().fsync(fd.get()) != 0) throw Fail(errno);
    }

    const std::filesystem::path& shown_;
    FileSharing sharing_;
    std::string name_;
    FileDescriptor folder_;
    std::string temporary_name_;
    bool unnamed_works_ = true;
};

}  // namespace

void AtomicWriteFile(const std::filesystem::path& path, std::string_view bytes, FileSharing sharing) {
    const std::string target = ResolveLinks(path.native(), path);
    TargetWrite(path, target, sharing).Run(bytes);
}

}  // namespace sorvane
