// SPDX-License-Identifier: GPL-3.0-or-later
#include <cerrno>

#include "fileio/syscalls_posix.h"
#include "support/failing_flush.h"

namespace sorvane::test_support {
namespace {

// Acts as a failed fsync: returns -1 with errno set to EIO, whichever descriptor it gets.
int FailingFsync(int) {
    errno = EIO;
    return -1;
}

}  // namespace

struct ScopedFailingFlush::Saved {
    // The failing table lives in a ScopedWriteSyscalls member that lasts exactly as long as the
    // ScopedFailingFlush holding it.
    explicit Saved(const WriteSyscalls& failing) : calls(failing) {}
    ScopedWriteSyscalls calls;
};

ScopedFailingFlush::ScopedFailingFlush() {
    const WriteSyscalls real = CurrentWriteSyscalls();
    // The table is copied from whatever is current, so writes and renames keep working as before.
    // Only the flush step is replaced.
    saved_ = std::make_unique<Saved>(WriteSyscalls{real.write, &FailingFsync, real.renameat});
}

ScopedFailingFlush::~ScopedFailingFlush() = default;

}  // namespace sorvane::test_support
