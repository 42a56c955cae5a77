// SPDX-License-Identifier: GPL-3.0-or-later
// show, copy and store: the window's copy and write commands without the window.
#include "cli/cli_failure.h"
#include "cli/clipboard_launch.h"
#include "cli/commands.h"
#include "cli/hidden_input.h"
#include "cli/master_source.h"
#include "cli/standard_streams.h"
#include "keystore/key_access.h"
#include "keystore/key_file.h"
#include "keystore/store_step.h"
#include "text/unicode.h"

namespace sorvane {
namespace {

std::u16string LoadedKeyOf(const CliArguments& arguments) {
    const MasterField field = ChooseMasterField(arguments);
    LoadedKey loaded = LoadKey(arguments.file, field.text, CodePagePassage::AfterEveryStep);
    AcceptMasterKey(loaded.master, field);
    return std::move(loaded.key);
}

std::u16string KeyText(const std::string& bytes) {
    if (!IsValidUtf8(bytes)) throw CliFailure(ExitCode::kRefused, u"Пароль не записан: ввод не в кодировке UTF-8");
    return Utf8ToUtf16(bytes);
}

// No bytes at all is a producer that failed (a pipe from a command that found nothing): the key it
// was meant to replace must stay. A lone line break is the empty key, stored on purpose.
std::u16string KeyFromStandardInput() {
    const std::optional<std::string> input = ReadStandardInput(kMaxKeyLineBytes + 2);
    if (!input)
        throw CliFailure(ExitCode::kRefused, u"Пароль не записан: ввод длиннее 16 МиБ, файл ключа хранит один ключ");
    if (input->empty()) throw CliFailure(ExitCode::kRefused, u"Пароль не записан: стандартный ввод пуст");
    return KeyText(std::string(WithoutFinalLineBreak(*input)));
}

std::u16string KeyToStore(const CliArguments& arguments) {
    if (arguments.from_stdin) return KeyFromStandardInput();
    const std::string key = ReadHiddenLine(u"Пароль: ");
    if (ReadHiddenLine(u"Подтверждение пароля: ") != key)
        throw CliFailure(ExitCode::kRefused, std::u16string(kKeysDifferMessage));
    return KeyText(key);
}

}  // namespace

void RunShow(const CliArguments& arguments) { WriteStandardOutput(Utf16ToUtf8(LoadedKeyOf(arguments)) + "\n"); }

void RunCopy(const CliArguments& arguments) {
    PutOnClipboard(Utf16ToUtf8(LoadedKeyOf(arguments)), arguments.clear_seconds);
}

void RunStore(const CliArguments& arguments) {
    // The master key first: a refusal there comes before the key is typed twice.
    const MasterField field = ChooseMasterField(arguments);
    RequireChosenMasterField(field);
    const ResolvedMasterKey master = ResolveMasterKey(field.text);
    AcceptMasterKey(master, field);
    const std::u16string key = KeyToStore(arguments);
    const std::optional<std::u16string> refusal =
        StoreKey(arguments.file, key, master, field.text, CodePagePassage::AfterStepsOneToSix);
    if (refusal) throw CliFailure(ExitCode::kRefused, *refusal);
}

}  // namespace sorvane
