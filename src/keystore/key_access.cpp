// SPDX-License-Identifier: GPL-3.0-or-later
#include "keystore/key_access.h"

#include "keystore/key_file.h"

namespace sorvane {

LoadedKey LoadKey(const std::filesystem::path& key_file, std::u16string_view master_field, CodePagePassage passage) {
    std::u16string line = ReadKeyLine(key_file);
    ResolvedMasterKey master = ResolveMasterKey(master_field);
    // With no master key the line is returned as read. An empty or missing master file gives an
    // empty key, and a typed or file master key decodes the line under master.key with the given
    // passage.
    switch (master.mode) {
        case MasterKeyMode::kNone:
            return {std::move(master), std::move(line)};
        case MasterKeyMode::kEmptyFromFile:
        case MasterKeyMode::kMissingFile:
            return {std::move(master), {}};
        case MasterKeyMode::kTyped:
        case MasterKeyMode::kFile:
            break;
    }
    std::u16string key = DecodeKey(line, master.key, passage);
    return {std::move(master), std::move(key)};
}

}  // namespace sorvane
