// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace sorvane::test_support {

// Gives the file or folder the access list of the SDDL text ("D:..."), protected from its folder's
// entries or inheriting them. False where the file system keeps no access lists.
bool SetAccessList(const std::filesystem::path& path, const wchar_t* sddl, bool protect);

}  // namespace sorvane::test_support
