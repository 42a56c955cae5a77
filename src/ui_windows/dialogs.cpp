// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_windows/dialogs.h"

#include <commdlg.h>

#include <stdexcept>

#include <vector>

#include "ui_windows/system_library.h"

namespace sorvane {
namespace {

// The caption of every message box of the window.
constexpr wchar_t kMessageCaption[] = L"Sorvane";

void ShowMessage(HWND owner, std::u16string_view text, UINT icon) {
    const std::u16string terminated(text);
    ::MessageBoxW(owner, reinterpret_cast<const wchar_t*>(terminated.c_str()), kMessageCaption, MB_OK | icon);
}

// Long enough for any path the system takes, \\?\ form included.
constexpr DWORD kNameCapacity = 32768;

std::optional<std::u16string> Choose(HWND owner, bool save) {
    std::vector<wchar_t> name(kNameCapacity, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = kNameCapacity;
    // The working folder is the folder panel's: the dialog must not move it.
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_NOCHANGEDIR;
    using Dialog = BOOL(WINAPI*)(OPENFILENAMEW*);
    static const auto open = SystemFunction<Dialog>(L"comdlg32.dll", "GetOpenFileNameW");
    static const auto save_as = SystemFunction<Dialog>(L"comdlg32.dll", "GetSaveFileNameW");
    const Dialog show = save ? save_as : open;
    EnterComApartment();  // the dialogs' folder views are COM's
    if (show == nullptr) {
        throw std::runtime_error("Диалог выбора файла недоступен (comdlg32.dll)");
    }
    if (!show(&dialog)) return std::nullopt;
    return std::u16string(reinterpret_cast<const char16_t*>(name.data()));
}

}  // namespace

void ShowInformation(HWND owner, std::u16string_view text) { ShowMessage(owner, text, MB_ICONINFORMATION); }
void ShowError(HWND owner, std::u16string_view text) { ShowMessage(owner, text, MB_ICONERROR); }
std::optional<std::u16string> ChooseFileToOpen(HWND owner) { return Choose(owner, false); }
std::optional<std::u16string> ChooseFileToSave(HWND owner) { return Choose(owner, true); }

}  // namespace sorvane
