// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The clipboard servers' side of cli/clipboard_protocol.h, shared by the Qt and the libxcb server.
namespace sorvane {

// What a server starts with: the seconds of "--clear SECONDS", its only argument (nullopt without it
// or when not positive), and the key, read from standard input to its end.
struct ServerStart {
    std::optional<int> clear_seconds;
    std::string key;
};

// What every clipboard server does first: its three standard streams open and every other
// descriptor its caller lent it closed, no core dumps, then its argument and the key read.
ServerStart StartClipboardServer(const char* program, int argc, char** argv);

// The start of the refusal when the display cannot be reached; the reason follows.
inline constexpr std::string_view kNoDisplay = "Не удалось подключиться к дисплею, буфер обмена недоступен: ";

// Tells sorvane-cli's user why on standard error and ends the server with ExitCode::kIo.
[[noreturn]] void FailClipboardServer(const std::string& message);

// Writes the ready byte; from then on nobody reads the server's streams: they are let go, so that
// a shell waiting for their end (a command substitution, a pipe) goes on.
void ReportReady();

}  // namespace sorvane
