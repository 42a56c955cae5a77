// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/hidden_input.h"

#include <windows.h>

#include "cli/cli_failure.h"
#include "fileio/file_handle_windows.h"
#include "fileio/win32_error_windows.h"
#include "text/unicode.h"

namespace sorvane {
namespace {

// What the Ctrl+C handler needs to give the console its echo back before the process ends.
HANDLE g_console_input = INVALID_HANDLE_VALUE;
DWORD g_saved_mode = 0;

BOOL WINAPI RestoreEcho(DWORD) {
    if (g_console_input != INVALID_HANDLE_VALUE) ::SetConsoleMode(g_console_input, g_saved_mode);
    return FALSE;  // the default handler ends the process, as without us
}

// Echo off while it lives; the previous mode comes back after, also on Ctrl+C or Ctrl+Break.
class EchoOff {
public:
    explicit EchoOff(HANDLE input) {
        if (!::GetConsoleMode(input, &g_saved_mode)) return;
        g_console_input = input;
        ::SetConsoleCtrlHandler(&RestoreEcho, TRUE);
        active_ = ::SetConsoleMode(
                      input, (g_saved_mode & ~ENABLE_ECHO_INPUT) | ENABLE_LINE_INPUT | ENABLE_PROCESSED_INPUT) != FALSE;
    }
    ~EchoOff() {
        if (active_) ::SetConsoleMode(g_console_input, g_saved_mode);
        ::SetConsoleCtrlHandler(&RestoreEcho, FALSE);
        g_console_input = INVALID_HANDLE_VALUE;
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    bool active_ = false;
};

// The console itself, as /dev/tty is the terminal: standard input may be a file or a pipe.
FileHandle OpenConsole(const wchar_t* name) {
    FileHandle console(::CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, 0, nullptr));
    DWORD mode = 0;
    if (!console.valid() || !::GetConsoleMode(console.get(), &mode))
        throw CliFailure(ExitCode::kUsage, u"Нет консоли для ввода без эха (" +
                                               Utf8ToUtf16(Win32Reason(::GetLastError())) +
                                               u"); ключ можно подать на стандартный ввод с --stdin");
    return console;
}

void Show(HANDLE output, std::u16string_view text) {
    DWORD written = 0;
    ::WriteConsoleW(output, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);  // a courtesy
}

}  // namespace

std::string ReadHiddenLine(std::u16string_view prompt) {
    const FileHandle input = OpenConsole(L"CONIN$");
    const FileHandle output = OpenConsole(L"CONOUT$");
    Show(output.get(), prompt);
    std::u16string line;
    {
        const EchoOff quiet(input.get());
        for (;;) {
            wchar_t typed = 0;
            DWORD got = 0;
            if (!::ReadConsoleW(input.get(), &typed, 1, &got, nullptr) || got == 0 || typed == L'\x1a')
                throw CliFailure(ExitCode::kRefused, u"Ввод прерван");
            if (typed == L'\n') break;
            if (typed != L'\r') line.push_back(static_cast<char16_t>(typed));
        }
    }
    Show(output.get(), u"\r\n");  // the user still sees the line end
    return Utf16ToUtf8(line);
}

}  // namespace sorvane
