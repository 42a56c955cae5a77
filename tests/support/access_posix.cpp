// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>
#include <unistd.h>

#include "support/access.h"

namespace sorvane::test_support {

// Sets read, write and search for owner, group and others. The result tells whether chmod
// succeeded.
bool OpenToEveryone(const std::filesystem::path& path) { return ::chmod(path.c_str(), 0777) == 0; }

bool OthersMayAccess(const std::filesystem::path& path) {
    struct stat status {};
    // A path that cannot be stat'ed counts as reachable by others. Otherwise any group or other
    // bit counts; for example 0644 & 077 is 044, which is not zero.
    return ::stat(path.c_str(), &status) != 0 || (status.st_mode & 077) != 0;
}

bool MakeUnreadable(const std::filesystem::path& folder) {
    // Mode S_IWUSR leaves the owner only write, with no read or search, on the folder.
    if (::chmod(folder.c_str(), S_IWUSR) != 0) return false;
    // If access still grants reading, permission bits do not bind this process, as with root.
    if (::access(folder.c_str(), R_OK) != 0) return true;
    GiveBackAccess(folder);  // root reads every folder
    return false;
}

// Restores mode 0700, owner-only, whatever mode the folder had before.
void GiveBackAccess(const std::filesystem::path& folder) { ::chmod(folder.c_str(), S_IRWXU); }

}  // namespace sorvane::test_support
