// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/home_directory.h"

#include "folders/windows_environment.h"

namespace sorvane {

// The profile folder, as Windows sets %USERPROFILE% for every logon: read from the environment, as
// $HOME is on Linux, so that a command-line run needs neither the shell's libraries nor a desktop.
std::u16string HomeDirectory() { return AbsolutePathFromEnvironment(L"USERPROFILE").value_or(u""); }

}  // namespace sorvane
