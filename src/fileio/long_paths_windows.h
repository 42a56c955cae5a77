// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

namespace sorvane {

// The full path with the "\\?\" prefix ("\\?\UNC\" for a share), which Windows takes beyond MAX_PATH:
// a key whose name fits must not fail for its longer temporary file. "." and ".." and separators are
// worked out first, as for any path; a path that has the prefix stays as it is.
std::wstring ExtendedLengthPath(const std::filesystem::path& path);

}  // namespace sorvane
