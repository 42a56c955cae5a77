// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace sorvane::test_support {

// Lets every user of the machine change the file or folder (mode 0777 on Linux, an access list
// that grants Everyone full control on Windows). False where the file system cannot say so.
bool OpenToEveryone(const std::filesystem::path& path);

}  // namespace sorvane::test_support
