// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

#include "fileio/io_error.h"

namespace sorvane {

// The system's reason for a Win32 error code (GetLastError) in the user's language, in UTF-8.
std::string Win32Reason(unsigned long code);

// The errno that means the same, so that callers tell "not found" from other failures alike on every
// system (EIO for codes without one).
int ErrnoFromWin32(unsigned long code);

// "<action> "<path>": <the system's reason>", carrying the errno of the code.
IoError IoErrorFromWin32(IoAction action, const std::filesystem::path& path, unsigned long code);

}  // namespace sorvane
