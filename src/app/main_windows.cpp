// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry on Windows: the common controls, the main window, the message loop.
#include <windows.h>

#include <commctrl.h>

#include "folders/program_directory.h"
#include "hardening/process_hardening.h"
#include "ui_windows/form_window.h"

// The Windows entry point: common controls are loaded before the window is made, and the exit code
// comes from the message loop.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show_command) {
    sorvane::HardenProcess();
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    int result = 0;
    {
        // The window lives in this block, so it is destroyed before wWinMain returns the code
        // saved in result.
        sorvane::FormWindow window(instance, sorvane::ProgramDirectory());
        // A window that could not be created ends the program with status 1 before any message is
        // read.
        if (window.handle() == nullptr) return 1;
        window.Show(show_command);
        MSG message;
        while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
            // A message for which PreTranslate returns true is neither translated nor dispatched.
            if (window.PreTranslate(message)) continue;
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        // The loop ends when GetMessageW returns 0 for WM_QUIT, whose wParam is the code given to
        // PostQuitMessage.
        result = static_cast<int>(message.wParam);
    }
    return result;
}
