// SPDX-License-Identifier: GPL-3.0-or-later
#include "keystore/master_key.h"

#include "cipher/builtin_chain.h"
#include "fileio/path_text.h"
#include "folders/file_operations.h"
#include "keystore/key_file.h"

namespace sorvane {

std::u16string MissingMasterFileMessage(std::u16string_view master_field) {
    return u"Файл мастер-ключа \"" + std::u16string(master_field) + u"\" не найден";
}

ResolvedMasterKey ResolveMasterKey(std::u16string_view master_field) {
    if (master_field.empty()) return {};
    const std::filesystem::path file = PathFromText(master_field);
    // A relative name that matches no file is the typed key itself, so "secret" gives kTyped with
    // key "secret"; an absolute one gives kMissingFile with no key.
    if (!FileExists(file)) {
        if (file.is_absolute()) return {MasterKeyMode::kMissingFile, {}, std::nullopt};
        return {MasterKeyMode::kTyped, std::u16string(master_field), std::nullopt};
    }
    std::u16string key = Depassway(ReadKeyLine(file));
    const MasterKeyMode mode = key.empty() ? MasterKeyMode::kEmptyFromFile : MasterKeyMode::kFile;
    // The decoded text is returned as both key and hint; when it is empty the mode is
    // kEmptyFromFile.
    return {mode, key, key};
}

}  // namespace sorvane
