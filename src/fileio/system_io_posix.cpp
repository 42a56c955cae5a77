// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/system_io.h"

#include <locale.h>
#include <string.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace sorvane {

// Writes until pending is empty, removing each written part from the caller's view, so on failure
// pending holds exactly the unwritten tail. EINTR is retried, and 0 means everything was written.
int WriteAll(int fd, std::string_view& pending, WriteCall write) {
    while (!pending.empty()) {
        const ssize_t done = write(fd, pending.data(), pending.size());
        if (done < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // A write that accepts no bytes would otherwise loop for ever, so it is reported as a full
        // disk.
        if (done == 0) return ENOSPC;
        pending.remove_prefix(static_cast<std::size_t>(done));
    }
    return 0;
}

std::string SystemReason(int error_number) {
    const locale_t current = duplocale(LC_GLOBAL_LOCALE);
    const locale_t utf8 = current != locale_t{} ? newlocale(LC_CTYPE_MASK, "C.UTF-8", current) : locale_t{};
    if (utf8 == locale_t{}) {
        if (current != locale_t{}) freelocale(current);
        return std::generic_category().message(error_number);
    }
    std::string reason = strerror_l(error_number, utf8);
    freelocale(utf8);
    return reason;
}

}  // namespace sorvane
