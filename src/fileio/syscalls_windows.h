// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include "fileio/scoped_calls.h"

namespace sorvane {

// Renames an open file (opened with DELETE access) to the target path, replacing a file there in one
// step, with POSIX semantics where the system has them (a reader that holds the old file open keeps
// reading it). False with the last error set on failure.
bool RenameOpenFile(HANDLE file, const wchar_t* target);

// The system calls through which files are written. Tests put failing ones in their place to show
// that a failed write keeps the old content (a full disk, an I/O error after some bytes).
struct WriteSyscalls {
    BOOL(WINAPI* write)(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED overlapped);
    BOOL(WINAPI* flush)(HANDLE file);
    bool (*rename)(HANDLE file, const wchar_t* target);
};

WriteSyscalls& CurrentWriteSyscalls();

// Restores the real calls when it goes out of scope.
class ScopedWriteSyscalls : ScopedCalls<WriteSyscalls> {
public:
    explicit ScopedWriteSyscalls(const WriteSyscalls& replacement) : ScopedCalls(CurrentWriteSyscalls(), replacement) {}
};

}  // namespace sorvane
