// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/write_all_posix.h"

#include <cerrno>

namespace sorvane {

// Loops until every byte is taken; on a failure the view still holds exactly the bytes not yet
// written.
int WriteAll(int fd, std::string_view& pending, WriteCall write) {
    while (!pending.empty()) {
        const ssize_t done = write(fd, pending.data(), pending.size());
        if (done < 0) {
            // A signal before anything was written: the same bytes are tried again.
            if (errno == EINTR) continue;
            return errno;
        }
        // A write that takes nothing would otherwise loop forever; it is reported as a full disk.
        if (done == 0) return ENOSPC;
        pending.remove_prefix(static_cast<std::size_t>(done));
    }
    return 0;
}

}  // namespace sorvane
