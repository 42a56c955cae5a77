// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/file_reading.h"

#include <windows.h>

#include <vector>

#include "fileio/device_names_windows.h"
#include "fileio/file_handle_windows.h"
#include "fileio/io_error.h"
#include "fileio/long_paths_windows.h"
#include "fileio/ownership_windows.h"
#include "fileio/win32_error_windows.h"

namespace sorvane {
namespace {

constexpr DWORD kBlockSize = 64 * 1024;
constexpr ULONGLONG kLockWaitMilliseconds = 5000;

// A writer that updates a file in place holds its lock while it does (atomic_write): wait for it, and
// hold a shared lock of our own while we read, so that no line is read half old, half new. The lock
// lies far past the data: no other program's reading is kept out. Bounded, so that a lock another
// program keeps for ever cannot hang us. Gives the lock up at the end of its scope.
class ReaderLock {
public:
    ReaderLock(HANDLE file, const std::filesystem::path& path) : file_(file) {
        const ULONGLONG deadline = ::GetTickCount64() + kLockWaitMilliseconds;
        for (;;) {
            OVERLAPPED range = WriterLockRange();
            if (::LockFileEx(file, LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &range)) {
                held_ = true;
                return;
            }
            if (::GetLastError() != ERROR_LOCK_VIOLATION) return;  // no locks here (some network shares)
            if (::GetTickCount64() >= deadline) throw IoErrorWithReason(IoAction::kReadFile, path, kBusy);
            ::Sleep(1);
        }
    }
    ~ReaderLock() {
        OVERLAPPED range = WriterLockRange();
        if (held_) ::UnlockFileEx(file_, 0, 1, 0, &range);
    }
    ReaderLock(const ReaderLock&) = delete;
    ReaderLock& operator=(const ReaderLock&) = delete;

private:
    HANDLE file_;
    bool held_ = false;
};

}  // namespace

void ReadFileInBlocks(const std::filesystem::path& path,
                      const std::function<bool(std::string_view block, std::uint64_t file_size)>& consume,
                      const std::function<bool(const FileOwnership&)>& accept) {
    if (NamesADevice(path)) throw IoErrorWithReason(IoAction::kReadFile, path, kNotARegularFile);
    // Shared every way: a writer must still be able to put a new file in this one's place.
    const FileHandle file(::CreateFileW(ExtendedLengthPath(path).c_str(), GENERIC_READ | READ_CONTROL,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.valid()) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_SHARING_VIOLATION) throw IoErrorWithReason(IoAction::kOpenFile, path, kBusy);
        throw IoErrorFromWin32(IoAction::kOpenFile, path, error);
    }
    if (::GetFileType(file.get()) != FILE_TYPE_DISK)
        throw IoErrorWithReason(IoAction::kReadFile, path, kNotARegularFile);  // CON, NUL, a pipe
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(file.get(), &info))
        throw IoErrorFromWin32(IoAction::kReadFile, path, ::GetLastError());
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        throw IoErrorWithReason(IoAction::kReadFile, path, kIsAFolder);
    const ReaderLock lock(file.get(), path);
    if (accept && !accept(OwnershipOf(file.get()))) return;

    const std::uint64_t size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    std::vector<char> buffer(kBlockSize);
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file.get(), buffer.data(), kBlockSize, &got, nullptr)) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_LOCK_VIOLATION) throw IoErrorWithReason(IoAction::kReadFile, path, kBusy);
            throw IoErrorFromWin32(IoAction::kReadFile, path, error);
        }
        if (got == 0) return;
        if (!consume(std::string_view(buffer.data(), got), size)) return;
    }
}

}  // namespace sorvane
