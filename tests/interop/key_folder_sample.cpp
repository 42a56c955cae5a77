// SPDX-License-Identifier: GPL-3.0-or-later
// One key folder for Linux and Windows: "write DIR" makes a folder of key files (plain, under a
// master key file, under a typed master key) and a settings file that remembers the typed master
// field; "check DIR" reads a folder that the other system made and says what does not come back.
// CI runs the Windows build under Wine and the Linux build on one folder, each way round.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "keystore/key_access.h"
#include "keystore/key_chain.h"
#include "keystore/key_file.h"
#include "keystore/master_key.h"
#include "keystore/remembered_master_field.h"
#include "settings/settings_file.h"
#include "settings/window_settings.h"
#include "text/unicode.h"

namespace {

using namespace sorvane;
namespace fs = std::filesystem;

// Cyrillic, signs and blanks: every one of them storable in Windows-1251.
constexpr std::u16string_view kPlainKey = u"Ключ №1 ~!@#$%^&*()_+ «ёЁ»";
constexpr std::u16string_view kKeyUnderFile = u"Пароль под файлом: qwerty 123";
constexpr std::u16string_view kKeyUnderTyped = u"Пароль под введённым ключом";
constexpr std::u16string_view kFileMaster = u"Мастер из файла";
constexpr std::u16string_view kTypedMaster = u"Введённый мастер-ключ 42";

fs::path In(const fs::path& folder, std::string_view name) {
    return folder / fs::path(std::u8string(name.begin(), name.end()));
}

void Write(const fs::path& folder) {
    SaveMasterKeyFile(In(folder, "master.key"), kFileMaster);
    WriteKeyLine(In(folder, "plain.key"), kPlainKey);
    WriteKeyLine(In(folder, "under-file.key"), EncodeKey(kKeyUnderFile, kFileMaster));
    WriteKeyLine(In(folder, "under-typed.key"), EncodeKey(kKeyUnderTyped, kTypedMaster));
    SettingsFile ini = SettingsFile::Load(In(folder, "sorvane.ini").u16string());
    WindowSettings settings;
    settings.remember = true;
    settings.password = RememberMasterField(kTypedMaster).stored;
    WriteWindowSettings(ini, settings);
    ini.Save();
}

int Mismatch(std::string_view what, std::u16string_view got, std::u16string_view expected) {
    if (got == expected) return 0;
    std::fprintf(stderr, "%s: \"%s\", expected \"%s\"\n", std::string(what).c_str(), Utf16ToUtf8(got).c_str(),
                 Utf16ToUtf8(expected).c_str());
    return 1;
}

int Check(const fs::path& folder) {
    const SettingsFile ini = SettingsFile::Load(In(folder, "sorvane.ini").u16string());
    const WindowSettings stored = ReadWindowSettings(ini, {});
    const std::u16string remembered = stored.password ? RestoreMasterField(*stored.password).text : u"";
    const std::u16string master_file = In(folder, "master.key").u16string();
    constexpr auto kPassage = CodePagePassage::AfterEveryStep;
    return Mismatch("plain.key", ReadKeyLine(In(folder, "plain.key")), kPlainKey) +
           Mismatch("the master key file", ResolveMasterKey(master_file).key, kFileMaster) +
           Mismatch("under-file.key", LoadKey(In(folder, "under-file.key"), master_file, kPassage).key, kKeyUnderFile) +
           Mismatch("the remembered master field", remembered, kTypedMaster) +
           Mismatch("under-typed.key", LoadKey(In(folder, "under-typed.key"), remembered, kPassage).key,
                    kKeyUnderTyped);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3 || argv[2][0] == '\0') {
        std::fprintf(stderr, "usage: key_folder_sample write|check FOLDER\n");
        return 2;
    }
    const std::string_view command = argv[1];
    const fs::path folder = fs::path(std::u8string(argv[2], argv[2] + std::char_traits<char>::length(argv[2])));
    try {
        if (command == "write") {
            Write(folder);
            return 0;
        }
        if (command == "check") return Check(folder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 2;
}
