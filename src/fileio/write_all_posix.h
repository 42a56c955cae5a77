// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <string_view>

namespace sorvane {

using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);

// Writes the pending bytes, going on after a signal and a short write, and takes what was written
// off their front. Gives 0 once all are written, else the errno that stopped it (ENOSPC for a write
// that took nothing, EAGAIN for a full non-blocking pipe).
int WriteAll(int fd, std::string_view& pending, WriteCall write = ::write);

}  // namespace sorvane
