// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/system_reason.h"

#include <system_error>

namespace sorvane {

// errno values on Windows come from the C runtime, whose texts are English only; the file layer
// reports the system's own codes through Win32Reason instead.
std::string SystemReason(int error_number) { return std::generic_category().message(error_number); }

}  // namespace sorvane
