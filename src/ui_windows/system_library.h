// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace sorvane {

// A function of a system library, loaded from the system folder (never from the program's or the
// working folder) when first needed: the dialogs' and COM's libraries cost the window's start-up
// dearly under Wine, and most runs never use them. Null when the library or the function is missing.
template <typename Function>
Function SystemFunction(const wchar_t* library, const char* name) {
    const HMODULE module = ::LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (module == nullptr) return nullptr;
    // Through the generic function type, as the language allows between function pointer types.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}

// Joins this thread to a single-threaded COM apartment, once, for the dialogs and the accessibility
// annotations; false when COM is not there.
bool EnterComApartment();

}  // namespace sorvane
