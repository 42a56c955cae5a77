// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace sorvane::test_support {

// Lets every user of the machine change the file or folder (mode 0777 on Linux, an access list
// that grants Everyone full control on Windows). False where the file system cannot say so.
bool OpenToEveryone(const std::filesystem::path& path);

// Whether anyone but the owner may read or change it (a permission bit for group or others; an
// access list entry for another account than the system and the administrators).
bool OthersMayAccess(const std::filesystem::path& path);

// Takes the right to read (list) the folder from its owner; false, with nothing changed, where that
// does not keep this process out (root, or a system that does not enforce it). GiveBackAccess
// restores it.
bool MakeUnreadable(const std::filesystem::path& folder);
void GiveBackAccess(const std::filesystem::path& folder);

}  // namespace sorvane::test_support
