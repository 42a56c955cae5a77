// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/standard_streams.h"

#include <unistd.h>

#include <cerrno>

#include "cli/cli_failure.h"
#include "fileio/system_reason.h"
#include "fileio/write_all_posix.h"
#include "text/unicode.h"

namespace sorvane {
namespace {

CliFailure StreamFailure(std::u16string_view what, int error_number) {
    return CliFailure(ExitCode::kIo, std::u16string(what) + u": " + Utf8ToUtf16(SystemReason(error_number)));
}

}  // namespace

void WriteStandardOutput(std::string_view bytes) {
    if (const int error = WriteAll(STDOUT_FILENO, bytes))
        throw StreamFailure(u"Не удалось записать в стандартный вывод", error);
}

void WriteStandardError(std::string_view bytes) { static_cast<void>(WriteAll(STDERR_FILENO, bytes)); }

std::optional<std::string> ReadStandardInput(std::size_t max_bytes) {
    std::string input;
    char block[65536];
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, block, sizeof block);
        // A read interrupted by a signal is retried instead of being reported as a failure.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw StreamFailure(u"Не удалось прочитать стандартный ввод", errno);
        // A read of zero bytes is end of input; an empty string here means nothing came before it.
        if (got == 0) return input;
        // The check comes before appending, so the string never exceeds max_bytes: with a limit of
        // 10, 8 bytes held and 4 read, 12 > 10 gives nullopt.
        if (input.size() + static_cast<std::size_t>(got) > max_bytes) return std::nullopt;
        input.append(block, static_cast<std::size_t>(got));
    }
}

}  // namespace sorvane
