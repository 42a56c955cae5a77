// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_windows/system_library.h"

#include <objbase.h>

namespace sorvane {

bool EnterComApartment() {
    // Left when the process ends: the apartment lasts as long as the window.
    static const bool entered = [] {
        const auto initialize = SystemFunction<HRESULT(WINAPI*)(LPVOID, DWORD)>(L"ole32.dll", "CoInitializeEx");
        return initialize != nullptr &&
               SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    }();
    return entered;
}

}  // namespace sorvane
