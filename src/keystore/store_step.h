// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "keystore/key_chain.h"
#include "keystore/master_key.h"

namespace sorvane {

// The refusal when a key and its confirmation differ.
inline constexpr std::u16string_view kKeysDifferMessage = u"Пароль введен не верно - введите и подтвердите пароль";

// Why keys cannot be read or stored under this master key (empty in its file, or a file that is not
// there), in the user's words; nothing when they can. Asked before a key is typed.
std::optional<std::u16string> MasterKeyRefusal(const ResolvedMasterKey& master, std::u16string_view master_field);

// The one store step of the window and the command line: refuses a key that the master key cannot
// take or that holds characters that would not come back unchanged, giving the message and leaving
// the file untouched; stores it otherwise (plain with no master key, encoded under one). Throws
// IoError when the file cannot be written; its old content then stays whole.
std::optional<std::u16string> StoreKey(const std::filesystem::path& key_file, std::u16string_view key,
                                       const ResolvedMasterKey& master, std::u16string_view master_field,
                                       CodePagePassage passage);

}  // namespace sorvane
