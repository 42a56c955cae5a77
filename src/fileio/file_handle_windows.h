// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace sorvane {

// Owns a Win32 file handle and closes it at the end of its scope.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~FileHandle() { reset(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    FileHandle(FileHandle&& other) noexcept : handle_(other.handle_) { other.handle_ = INVALID_HANDLE_VALUE; }
    FileHandle& operator=(FileHandle&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = other.handle_;
            other.handle_ = INVALID_HANDLE_VALUE;
        }
        return *this;
    }
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    // Closes it now.
    void reset() {
        if (valid()) ::CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
};

// The byte every writer that updates a file in place locks exclusively, and every reader shared, so
// that no line is read half old, half new. Far past any end of file: a lock there keeps no other
// program from the file's bytes, as a lock on the bytes themselves would on Windows.
inline OVERLAPPED WriterLockRange() {
    OVERLAPPED range{};
    range.Offset = 0;
    range.OffsetHigh = 0x7FFFFFFF;
    return range;
}

}  // namespace sorvane
