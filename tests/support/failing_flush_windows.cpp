// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/syscalls_windows.h"
#include "support/failing_flush.h"

namespace sorvane::test_support {
namespace {

// Acts as a failed flush: returns FALSE with last error ERROR_CRC, whichever handle it gets.
BOOL WINAPI FailingFlush(HANDLE) {
    ::SetLastError(ERROR_CRC);
    return FALSE;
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
    saved_ = std::make_unique<Saved>(WriteSyscalls{real.write, &FailingFlush, real.rename});
}

ScopedFailingFlush::~ScopedFailingFlush() = default;

}  // namespace sorvane::test_support
