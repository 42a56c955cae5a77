// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include "support/access.h"

namespace sorvane::test_support {

bool OpenToEveryone(const std::filesystem::path& path) { return ::chmod(path.c_str(), 0777) == 0; }

}  // namespace sorvane::test_support
