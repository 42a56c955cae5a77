// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/syscalls_windows.h"

namespace sorvane {

WriteSyscalls& CurrentWriteSyscalls() {
    static WriteSyscalls calls{&::WriteFile, &::FlushFileBuffers, &::ReplaceFileW, &::MoveFileExW};
    return calls;
}

}  // namespace sorvane
