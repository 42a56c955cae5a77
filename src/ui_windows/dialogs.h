// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace sorvane {

// A modal message with one OK button: information, or an error that escaped a command.
void ShowInformation(HWND owner, std::u16string_view text);
void ShowError(HWND owner, std::u16string_view text);

// The system's open and save dialogs with default settings, no filter and no default extension; the
// save dialog asks nothing about a file that exists. Nothing when cancelled.
std::optional<std::u16string> ChooseFileToOpen(HWND owner);
std::optional<std::u16string> ChooseFileToSave(HWND owner);

}  // namespace sorvane
