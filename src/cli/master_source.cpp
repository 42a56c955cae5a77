// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/master_source.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "cli/cli_failure.h"
#include "cli/hidden_input.h"
#include "cli/standard_streams.h"
#include "fileio/io_error.h"
#include "fileio/path_text.h"
#include "folders/file_operations.h"
#include "folders/program_directory.h"
#include "folders/settings_location.h"
#include "keystore/remembered_master_field.h"
#include "settings/settings_file.h"
#include "settings/window_settings.h"
#include "text/unicode.h"

namespace sorvane {
namespace {

const std::u16string kMasterOptions = u"укажите --master-file ФАЙЛ, --master-prompt или --no-master";

CliFailure MasterFileMissing(std::u16string_view path) {
    return CliFailure(ExitCode::kNotFound, MissingMasterFileMessage(path));
}

// A --master-file that is there but cannot be a file (a folder, a link loop, a name too long) is an
// input/output error, not a missing file.
void RequireMasterFile(const std::u16string& name) {
    if (FileExists(name)) return;
    const std::filesystem::path path = PathFromText(name);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::directory)
        throw IoErrorFromErrno(IoAction::kOpenFile, path, EISDIR);
    if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory)
        throw IoErrorFromErrno(IoAction::kOpenFile, path, error.value());
    throw MasterFileMissing(name);
}

MasterField FieldFromWindowSettings() {
    const SettingsFile ini = SettingsFile::Load(SettingsFilePath(ProgramDirectory()));
    // Going on without it would store keys in clear, or print encoded lines as keys.
    if (ini.trouble() != SettingsTrouble::kNone)
        throw CliFailure(ExitCode::kIo, ini.trouble_message() + u": мастер-ключ окна неизвестен; " + kMasterOptions);
    const WindowSettings stored = ReadWindowSettings(ini, {});
    if (!stored.remember || !stored.password) return {{}, false, false};
    return {RestoreMasterField(*stored.password).text};
}

std::u16string TypedMasterField() {
    const std::string typed = ReadHiddenLine(u"Мастер-ключ: ");
    if (!IsValidUtf8(typed)) throw CliFailure(ExitCode::kRefused, u"Мастер-ключ не в кодировке UTF-8");
    // An empty line would mean no master key at all: keys would go plain although one was asked for.
    if (typed.empty()) throw CliFailure(ExitCode::kRefused, std::u16string(kEmptyMasterKeyMessage));
    return Utf8ToUtf16(typed);
}

}  // namespace

MasterField ChooseMasterField(const CliArguments& arguments) {
    switch (arguments.master) {
        case MasterSource::kRemembered:
            return FieldFromWindowSettings();
        case MasterSource::kFile:
            RequireMasterFile(arguments.master_file);
            return {arguments.master_file, true};
        case MasterSource::kPrompt:
            return {TypedMasterField(), false, true, true};
        case MasterSource::kNone:
            break;
    }
    return {};
}

void RequireChosenMasterField(const MasterField& field) {
    if (field.chosen) return;
    throw CliFailure(ExitCode::kUsage,
                     u"Не задан мастер-ключ: " + kMasterOptions + u" (или запомните поле мастер-ключа в окне)");
}

void AcceptMasterKey(const ResolvedMasterKey& master, const MasterField& field) {
    const bool file_gone = field.names_file && master.mode == MasterKeyMode::kTyped;  // gone since it was chosen
    if (master.mode == MasterKeyMode::kMissingFile && field.typed)
        throw CliFailure(ExitCode::kNotFound, u"Файл мастер-ключа не найден: введённый путь не указывает на файл");
    if (file_gone || master.mode == MasterKeyMode::kMissingFile) throw MasterFileMissing(field.text);
    // Nothing would be enciphered under an empty master key.
    if (master.mode == MasterKeyMode::kEmptyFromFile)
        throw CliFailure(ExitCode::kRefused, std::u16string(kEmptyMasterKeyMessage));
}

}  // namespace sorvane
