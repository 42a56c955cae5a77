// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace sorvane {

// A window's text as this thread reads it; the read's buffer is wiped, since it may hold a key.
std::u16string ReadWindowText(HWND window);

// Sends a message that carries a text (WM_SETTEXT, CB_ADDSTRING, LB_ADDSTRING...).
LRESULT SendText(HWND window, UINT message, std::u16string_view text);

}  // namespace sorvane
