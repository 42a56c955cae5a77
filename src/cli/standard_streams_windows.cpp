// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/standard_streams.h"

#include <windows.h>

#include <algorithm>

#include "cli/cli_failure.h"
#include "fileio/win32_error_windows.h"
#include "text/unicode.h"

namespace sorvane {
namespace {

// Each call gets at most 1 << 20 units, so the count always fits the DWORD length the calls take.
constexpr DWORD kMaxChunk = 1u << 20;

CliFailure StreamFailure(std::u16string_view what, DWORD error) {
    return CliFailure(ExitCode::kIo, std::u16string(what) + u": " + Utf8ToUtf16(Win32Reason(error)));
}

// GetConsoleMode succeeds only on a console handle, so a file or pipe takes the byte path.
bool IsConsole(HANDLE stream) {
    DWORD mode = 0;
    return ::GetConsoleMode(stream, &mode) != FALSE;
}

// A console shows UTF-16 whatever its code page; a file or a pipe gets the UTF-8 bytes. 0 or the
// Win32 error that stopped it.
DWORD WriteTo(DWORD which, std::string_view bytes) {
    const HANDLE stream = ::GetStdHandle(which);
    // A missing handle makes WriteStandardOutput throw and WriteStandardError return silently.
    if (stream == nullptr || stream == INVALID_HANDLE_VALUE) return ERROR_INVALID_HANDLE;
    if (IsConsole(stream)) {
        const std::u16string text = Utf8ToUtf16(bytes);
        for (std::u16string_view rest = text; !rest.empty();) {
            DWORD written = 0;
            // The count is in UTF-16 units; removing only what was written resumes a partial
            // write.
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(rest.size(), kMaxChunk));
            if (!::WriteConsoleW(stream, rest.data(), chunk, &written, nullptr)) return ::GetLastError();
            rest.remove_prefix(written);
        }
        return 0;
    }
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), kMaxChunk));
        if (!::WriteFile(stream, bytes.data(), chunk, &written, nullptr)) return ::GetLastError();
        // A write that succeeds yet takes nothing would loop forever, so it is reported as a full
        // disk.
        if (written == 0) return ERROR_HANDLE_DISK_FULL;
        bytes.remove_prefix(written);
    }
    return 0;
}

// Typed text up to Ctrl+Z at a line's start, which ends console input, as UTF-8.
std::optional<std::string> ReadConsoleText(HANDLE console, std::size_t max_bytes) {
    std::u16string text;
    wchar_t block[4096];
    for (;;) {
        DWORD got = 0;
        if (!::ReadConsoleW(console, block, static_cast<DWORD>(std::size(block)), &got, nullptr))
            throw StreamFailure(u"Не удалось прочитать стандартный ввод", ::GetLastError());
        if (got == 0) break;
        text.append(block, block + got);
        // Ctrl+Z arrives as character 0x1A wherever it was read, and everything from it on is
        // dropped.
        const std::size_t end = text.find(u'\x1a');
        if (end != std::u16string::npos) {
            text.resize(end);
            break;
        }
        // Counting UTF-16 units stops unbounded typing early; the exact limit is checked on the
        // UTF-8 bytes below.
        if (text.size() > max_bytes) return std::nullopt;
    }
    std::string bytes = Utf16ToUtf8(text);
    // 'д' is one UTF-16 unit but two UTF-8 bytes, so text within the limit by units can still
    // exceed it in bytes.
    if (bytes.size() > max_bytes) return std::nullopt;
    return bytes;
}

}  // namespace

void WriteStandardOutput(std::string_view bytes) {
    if (const DWORD error = WriteTo(STD_OUTPUT_HANDLE, bytes))
        throw StreamFailure(u"Не удалось записать в стандартный вывод", error);
}

void WriteStandardError(std::string_view bytes) { static_cast<void>(WriteTo(STD_ERROR_HANDLE, bytes)); }

std::optional<std::string> ReadStandardInput(std::size_t max_bytes) {
    const HANDLE stream = ::GetStdHandle(STD_INPUT_HANDLE);
    // Unlike a write to standard error, a missing input handle is always a failure.
    if (stream == nullptr || stream == INVALID_HANDLE_VALUE)
        throw StreamFailure(u"Не удалось прочитать стандартный ввод", ERROR_INVALID_HANDLE);
    // A console is read as UTF-16 and converted; a file or pipe passes its bytes unchanged.
    if (IsConsole(stream)) return ReadConsoleText(stream, max_bytes);
    std::string input;
    char block[65536];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(stream, block, sizeof block, &got, nullptr)) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_BROKEN_PIPE) return input;  // the writer closed its end
            throw StreamFailure(u"Не удалось прочитать стандартный ввод", error);
        }
        if (got == 0) return input;
        // As in the POSIX read, the limit is checked before appending, so input never grows past
        // max_bytes.
        if (input.size() + got > max_bytes) return std::nullopt;
        input.append(block, got);
    }
}

}  // namespace sorvane
