// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace sorvane {

// The system's reason for an errno in the language of the process's locale, in UTF-8 whatever
// that locale's character set.
std::string SystemReason(int error_number);

}  // namespace sorvane
