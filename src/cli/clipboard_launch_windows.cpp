// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/clipboard_launch.h"

#include <windows.h>

#include <string>

#include "cli/cli_failure.h"
#include "cli/clipboard_protocol.h"
#include "clipboard/secret_clipboard_windows.h"
#include "fileio/win32_error_windows.h"
#include "folders/file_operations.h"
#include "folders/program_directory.h"
#include "text/unicode.h"

namespace sorvane {
namespace {

// A key that was to be cleared but cannot be is taken off at once: it must not stay there for ever.
CliFailure ClearerFailure(std::uint32_t sequence, std::u16string_view why) {
    ClearClipboardIfUnchanged(sequence);
    return CliFailure(ExitCode::kIo,
                      u"Ключ убран из буфера обмена: его очистка не запущена (" + std::u16string(why) + u")");
}

// The clearer beside this program, detached from our console and handles, so that it outlives us.
void StartClearer(int seconds, std::uint32_t sequence) {
    const std::u16string path = ProgramDirectory() + std::u16string(kClipboardServerName) + u".exe";
    if (!FileExists(path)) throw ClearerFailure(sequence, u"не найдена программа \"" + path + u"\"");
    const std::wstring program(path.begin(), path.end());
    std::wstring command = L"\"" + program + L"\" " + std::to_wstring(seconds) + L" " + std::to_wstring(sequence);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // In the program's folder, not ours: it must not keep the key folder from being renamed or deleted.
    const std::wstring folder = program.substr(0, program.find_last_of(L'\\') + 1);
    if (!::CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE,
                          DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP | CREATE_NO_WINDOW, nullptr, folder.c_str(),
                          &startup, &process))
        throw ClearerFailure(sequence, Utf8ToUtf16(Win32Reason(::GetLastError())));
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
}

}  // namespace

void PutOnClipboard(std::string_view key, std::optional<int> clear_seconds) {
    const ClipboardPut put = PutSecretOnClipboard(Utf8ToUtf16(key));
    if (put.error != 0)
        throw CliFailure(ExitCode::kIo, u"Буфер обмена недоступен: " + Utf8ToUtf16(Win32Reason(put.error)));
    if (clear_seconds) StartClearer(*clear_seconds, put.sequence);
}

}  // namespace sorvane
