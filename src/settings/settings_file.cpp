// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_file.h"

#include <cerrno>

#include "fileio/atomic_write.h"
#include "fileio/file_reading.h"
#include "fileio/io_error.h"
#include "settings/ini_values.h"
#include "settings/settings_text.h"
#include "text/unicode.h"

namespace sorvane {

SettingsFile SettingsFile::Load(std::u16string path) {
    std::string bytes;
    bool damaged = false;
    bool trusted = true;
    try {
        ReadFileInBlocks(
            path,
            [&](std::string_view block, std::uint64_t) {
                // Once the running total would pass kMaxSettingsFileSize, the block is dropped and
                // false ends the reading; a file of 1 MiB plus one byte is damaged.
                damaged = bytes.size() + block.size() > kMaxSettingsFileSize;
                if (!damaged) bytes.append(block);
                return !damaged;
            },
            [&](const FileOwnership& ownership) {
                // The file is trusted only when the current user owns it and others may not write
                // it; the result is handed back so the reader can stop.
                trusted = !ownership.owned_by_another_user && !ownership.writable_by_others;
                return trusted;
            });
    } catch (const IoError& error) {
        // A missing file reads as an empty one, as the defaults require.
        if (error.error_number() == ENOENT) return Parse(std::move(path), {});
        // Any other read error keeps the path and uses the error's own text, converted from UTF-8,
        // as the message.
        return Troubled(std::move(path), SettingsTrouble::kUnreadable, Utf8ToUtf16(error.what()));
    }
    // Distrust is checked before size, so a file that is both untrusted and oversized reports
    // kUntrusted.
    if (!trusted) {
        std::u16string message =
            u"Файл настроек \"" + path + u"\" может изменить другой пользователь, и он не прочитан";
        return Troubled(std::move(path), SettingsTrouble::kUntrusted, std::move(message));
    }
    if (damaged) {
        std::u16string message = u"Файл настроек \"" + path + u"\" поврежден (больше 1 МБ) и не прочитан";
        return Troubled(std::move(path), SettingsTrouble::kDamaged, std::move(message));
    }
    return Parse(std::move(path), bytes);
}

SettingsFile SettingsFile::Parse(std::u16string path, std::string_view bytes) {
    return SettingsFile(std::move(path), IniDocument::Parse(DecodeSettingsText(bytes)));
}

// A troubled file holds an empty document, so every read returns its default, yet it keeps its
// path for Save.
SettingsFile SettingsFile::Troubled(std::u16string path, SettingsTrouble trouble, std::u16string message) {
    SettingsFile file(std::move(path), IniDocument());
    file.trouble_ = trouble;
    file.trouble_message_ = std::move(message);
    return file;
}

int SettingsFile::ReadInteger(std::u16string_view section, std::u16string_view key, int default_value) const {
    const auto value = document_.Get(section, key);
    if (!value) return default_value;
    return ParseIniInteger(*value).value_or(default_value);
}

bool SettingsFile::ReadBool(std::u16string_view section, std::u16string_view key, bool default_value) const {
    // Any integer other than 0 is true, so "2" reads as true; the default passes through as 1 or
    // 0.
    return ReadInteger(section, key, default_value ? 1 : 0) != 0;
}

std::u16string SettingsFile::ReadString(std::u16string_view section, std::u16string_view key,
                                        std::u16string_view default_value) const {
    return document_.Get(section, key).value_or(std::u16string(default_value));
}

void SettingsFile::WriteInteger(std::u16string_view section, std::u16string_view key, int value) {
    // to_string gives only ASCII digits and a minus sign, so widening each byte to char16_t is
    // exact: -42 becomes u"-42".
    const std::string digits = std::to_string(value);
    document_.Set(section, key, std::u16string(digits.begin(), digits.end()));
}

void SettingsFile::WriteBool(std::u16string_view section, std::u16string_view key, bool value) {
    document_.Set(section, key, value ? u"1" : u"0");
}

bool SettingsFile::WriteString(std::u16string_view section, std::u16string_view key, std::u16string_view value) {
    // Either CR or LF on its own is refused, and the document is left as it was.
    if (value.find_first_of(u"\r\n") != std::u16string_view::npos) return false;
    document_.Set(section, key, value);
    return true;
}

void SettingsFile::Save() const {
    try {
        // The file is written with owner-only sharing; any IoError is rethrown with the path and
        // the first error's text in one message.
        AtomicWriteFile(path_, Bytes(), FileSharing::kOwnerOnly);
    } catch (const IoError& error) {
        throw IoError(path_, "Unable to write to " + Utf16ToUtf8(path_) + " (" + error.what() + ")");
    }
}

// The serialized text goes through Utf16ToUtf8, so a lone surrogate in a value is written as
// U+FFFD.
std::string SettingsFile::Bytes() const { return Utf16ToUtf8(document_.Serialize()); }

}  // namespace sorvane
