// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include "fileio/scoped_calls.h"

namespace sorvane {

// The system calls through which files are written. Tests put failing ones in their place to show
// that a failed write keeps the old content (a full disk, an I/O error after some bytes).
struct WriteSyscalls {
    BOOL(WINAPI* write)(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED overlapped);
    BOOL(WINAPI* flush)(HANDLE file);
    BOOL(WINAPI* replace)(LPCWSTR replaced, LPCWSTR replacement, LPCWSTR backup, DWORD flags, LPVOID, LPVOID);
    BOOL(WINAPI* move)(LPCWSTR from, LPCWSTR to, DWORD flags);
};

WriteSyscalls& CurrentWriteSyscalls();

// Restores the real calls when it goes out of scope.
class ScopedWriteSyscalls : ScopedCalls<WriteSyscalls> {
public:
    explicit ScopedWriteSyscalls(const WriteSyscalls& replacement) : ScopedCalls(CurrentWriteSyscalls(), replacement) {}
};

}  // namespace sorvane
