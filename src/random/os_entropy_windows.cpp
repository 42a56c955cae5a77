// SPDX-License-Identifier: GPL-3.0-or-later
#include "random/os_entropy.h"

#include <windows.h>

#include <bcrypt.h>  // after windows.h, whose types it uses

#include <climits>
#include <stdexcept>
#include <string>

namespace sorvane {

void FillFromOsEntropy(unsigned char* buffer, std::size_t size) {
    while (size > 0) {
        // ULONG is 32 bits on Windows while size_t may be 64, so a larger buffer is filled in
        // chunks of at most ULONG_MAX bytes.
        const ULONG chunk = size > ULONG_MAX ? ULONG_MAX : static_cast<ULONG>(size);
        const NTSTATUS status = ::BCryptGenRandom(nullptr, buffer, chunk, BCRYPT_USE_SYSTEM_PREFERRED_RNG);
        // A negative NTSTATUS marks failure, and the code is given in the exception text.
        if (status < 0)
            throw std::runtime_error("The system random generator failed: NTSTATUS " +
                                     std::to_string(static_cast<unsigned long>(status)));
        buffer += chunk;
        size -= chunk;
    }
}

}  // namespace sorvane
