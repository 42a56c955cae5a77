// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/syscalls_posix.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace sorvane {

WriteSyscalls& CurrentWriteSyscalls() {
    // A function-local static built on the first call; ScopedWriteSyscalls overwrites this one
    // table in place and restores it afterwards.
    static WriteSyscalls calls{&::write, &::fsync, &::renameat};
    return calls;
}

}  // namespace sorvane
