// SPDX-License-Identifier: GPL-3.0-or-later
#include "keystore/store_step.h"

#include <vector>

#include "keystore/key_file.h"
#include "keystore/storable_key.h"

namespace sorvane {
namespace {

// Only kNone stores plain text; kTyped and kFile both encode. The refused modes never reach here,
// since StoreKey asks MasterKeyRefusal first.
KeyForm FormUnder(const ResolvedMasterKey& master) {
    return master.mode == MasterKeyMode::kNone ? KeyForm::kPlain : KeyForm::kEncoded;
}

}  // namespace

std::optional<std::u16string> MasterKeyRefusal(const ResolvedMasterKey& master, std::u16string_view master_field) {
    // Only the two modes with no usable master key give a message; the other three fall through to
    // nothing.
    switch (master.mode) {
        case MasterKeyMode::kEmptyFromFile:
            // Nothing would be enciphered under an empty master key: refuse rather than store a plain key.
            return std::u16string(kEmptyMasterKeyMessage);
        case MasterKeyMode::kMissingFile:
            return MissingMasterFileMessage(master_field);
        case MasterKeyMode::kNone:
        case MasterKeyMode::kTyped:
        case MasterKeyMode::kFile:
            break;
    }
    return std::nullopt;
}

std::optional<std::u16string> StoreKey(const std::filesystem::path& key_file, std::u16string_view key,
                                       const ResolvedMasterKey& master, std::u16string_view master_field,
                                       CodePagePassage passage) {
    // The checks run before any write, in this order, so a refused key or master key leaves the
    // file untouched: WriteKeyLine is the only step that changes it.
    if (auto refusal = MasterKeyRefusal(master, master_field)) return refusal;
    const KeyForm form = FormUnder(master);
    const std::vector<std::u16string> unstorable = UnstorableCharacters(key, form);
    if (!unstorable.empty()) return UnstorableKeyMessage(unstorable, form);
    const bool plain = master.mode == MasterKeyMode::kNone;
    // The master key given to EncodeKey is master.key, which is filled in the kTyped and kFile
    // modes.
    WriteKeyLine(key_file, plain ? std::u16string(key) : EncodeKey(key, master.key, passage));
    return std::nullopt;
}

}  // namespace sorvane
