// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/clipboard/server_side.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "cli/clipboard_protocol.h"
#include "cli/exit_codes.h"
#include "cli/standard_streams.h"
#include "hardening/process_hardening.h"
#include "hardening/standard_descriptors.h"
#include "keystore/key_file.h"

namespace sorvane {
namespace {

// Only the exact form "--clear N" as the sole argument counts. The parse error is ignored: "abc"
// leaves 0 and "-5" gives -5, both nullopt, while "10s" gives 10.
std::optional<int> ClearSeconds(int argc, char** argv) {
    if (argc != 3 || std::string_view(argv[1]) != "--clear") return std::nullopt;
    const std::string_view text = argv[2];
    int seconds = 0;
    std::from_chars(text.data(), text.data() + text.size(), seconds);
    return seconds > 0 ? std::optional<int>(seconds) : std::nullopt;
}

// FailClipboardServer never returns, so both failure paths end the process and no value is needed
// after the catch.
std::string ReadKeyOrFail() {
    try {
        // A key line of Windows-1251 takes up to three bytes a character in UTF-8.
        std::optional<std::string> key = ReadStandardInput(3 * kMaxKeyLineBytes);
        if (!key) FailClipboardServer("Пароль слишком длинный для буфера обмена");
        return std::move(*key);
    } catch (const std::exception& error) {
        FailClipboardServer(error.what());
    }
}

}  // namespace

ServerStart StartClipboardServer(const char* program, int argc, char** argv) {
    OpenMissingStandardDescriptors();
    CloseInheritedDescriptors();
    HardenProcessOrWarn(program);
    std::optional<int> clear_seconds = ClearSeconds(argc, argv);
    return {clear_seconds, ReadKeyOrFail()};
}

void FailClipboardServer(const std::string& message) {
    WriteStandardError("sorvane-cli: " + message + "\n");
    // _Exit ends at once, running no destructors or atexit handlers.
    std::_Exit(static_cast<int>(ExitCode::kIo));
}

void ReportReady() {
    const char ready = kClipboardReady;
    // If the ready byte cannot be written the server ends with kIo and no message, before letting
    // the streams go.
    if (::write(STDOUT_FILENO, &ready, 1) != 1) std::_Exit(static_cast<int>(ExitCode::kIo));
    // Both streams are pointed at /dev/null rather than closed, so descriptors 1 and 2 stay taken
    // and no later open reuses them.
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    ::close(null);
}

}  // namespace sorvane
