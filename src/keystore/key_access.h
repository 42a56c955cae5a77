// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "keystore/key_chain.h"
#include "keystore/master_key.h"

namespace sorvane {

struct LoadedKey {
    ResolvedMasterKey master;
    std::u16string key;  // empty, and not decoded, without a master key to decode under (kEmptyFromFile, kMissingFile)
};

// Reads the key stored in a key file under the master field: the key file first, then (in the file
// mode) the master key file. Throws IoError when either cannot be read.
LoadedKey LoadKey(const std::filesystem::path& key_file, std::u16string_view master_field, CodePagePassage passage);

}  // namespace sorvane
