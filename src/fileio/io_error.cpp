// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/io_error.h"

#include "fileio/path_text.h"
#include "fileio/system_reason.h"
#include "text/unicode.h"

namespace sorvane {
namespace {

// Gives the Russian lead phrase for each action. The switch has no default, so every enumerator
// must have its own case here.
std::string_view ActionText(IoAction action) {
    switch (action) {
        case IoAction::kOpenFile:
            return "Не удалось открыть файл";
        case IoAction::kReadFile:
            return "Не удалось прочитать файл";
        case IoAction::kWriteFile:
            return "Не удалось записать файл";
        case IoAction::kOpenFolder:
            return "Не удалось открыть папку";
        case IoAction::kReadFolder:
            return "Не удалось прочитать папку";
        case IoAction::kCreateFolder:
            return "Не удалось создать папку";
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return "Ошибка файла";
}

}  // namespace

IoError::IoError(std::filesystem::path path, const std::string& message, int error_number)
    : std::runtime_error(message), path_(std::move(path)), error_number_(error_number) {}

// The message is the action phrase, then the path's display text in quotes, then a colon and the
// reason. The error number stays 0 through the constructor's default argument, which marks the
// reason as our own.
IoError IoErrorWithReason(IoAction action, const std::filesystem::path& path, std::string_view reason) {
    std::string message(ActionText(action));
    message += " \"" + Utf16ToUtf8(DisplayText(path)) + "\": ";
    message += reason;
    return IoError(path, message);
}

// Builds the message through IoErrorWithReason, then copies its text into a second IoError that
// also keeps error_number, since IoErrorWithReason always stores 0.
IoError IoErrorFromErrno(IoAction action, const std::filesystem::path& path, int error_number) {
    const IoError described = IoErrorWithReason(action, path, SystemReason(error_number));
    return IoError(path, described.what(), error_number);
}

}  // namespace sorvane
