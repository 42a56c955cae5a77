// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace sorvane {

// Whether the path names a device rather than a file: CON, NUL, COM1, LPT1 and the like are devices
// in every folder (with any extension, on Windows before 11), and "\\.\" paths are devices outright.
bool NamesADevice(const std::filesystem::path& path);

}  // namespace sorvane
