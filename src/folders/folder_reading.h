// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>

#include "folders/folder_listing.h"

namespace sorvane {

// The system's half of the listing: reads the folder once and hands each visible entry (no ".",
// "..", hidden entries) with whether it is a folder, links followed. Throws IoError when the folder
// cannot be read.
void ReadFolderEntries(const std::filesystem::path& folder,
                       const std::function<void(FolderEntry&& entry, bool is_folder)>& visit);

}  // namespace sorvane
