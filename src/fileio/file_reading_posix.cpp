// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/file_reading.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "fileio/file_descriptor.h"
#include "fileio/io_error.h"
#include "fileio/ownership_posix.h"

namespace sorvane {
namespace {

constexpr std::size_t kBlockSize = 64 * 1024;
constexpr int kLockWaitMilliseconds = 5000;

// A writer that updates a file in place holds it locked while it does (atomic_write): wait for it,
// so that no line is read half old, half new. Bounded, so that a lock another program keeps for
// ever cannot hang us.
void WaitForWriters(int fd, const std::filesystem::path& path) {
    for (int waited = 0; ::flock(fd, LOCK_SH | LOCK_NB) != 0; ++waited) {
        if (errno != EWOULDBLOCK && errno != EINTR) return;  // no locks here (some network file systems)
        if (waited == kLockWaitMilliseconds) throw IoErrorWithReason(IoAction::kReadFile, path, kBusy);
        ::usleep(1000);
    }
}

}  // namespace

void ReadFileInBlocks(const std::filesystem::path& path,
                      const std::function<bool(std::string_view block, std::uint64_t file_size)>& consume,
                      const std::function<bool(const FileOwnership&)>& accept) {
    // O_NONBLOCK: a FIFO named by mistake must not hang the window; it is refused below.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) throw IoErrorFromErrno(IoAction::kOpenFile, path, errno);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) throw IoErrorFromErrno(IoAction::kReadFile, path, errno);
    if (S_ISDIR(info.st_mode)) throw IoErrorFromErrno(IoAction::kReadFile, path, EISDIR);
    if (!S_ISREG(info.st_mode)) throw IoErrorWithReason(IoAction::kReadFile, path, kNotARegularFile);
    WaitForWriters(file.get(), path);
    if (accept) {
        const FileOwnership ownership{OwnedByAnotherUser(info), WritableByOthers(info)};
        if (!accept(ownership)) return;
    }

    std::vector<char> buffer(kBlockSize);
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            throw IoErrorFromErrno(IoAction::kReadFile, path, errno);
        }
        if (got == 0) return;
        if (!consume(std::string_view(buffer.data(), static_cast<std::size_t>(got)),
                     static_cast<std::uint64_t>(info.st_size)))
            return;
    }
}

}  // namespace sorvane
