// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace sorvane {

// The user's home folder: on Linux $HOME when it is an absolute path, else the account's entry; on
// Windows the profile folder (%USERPROFILE%). The empty text when none is known. Read afresh on
// every call.
std::u16string HomeDirectory();

}  // namespace sorvane
