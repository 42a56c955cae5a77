// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_windows/window_text.h"

#include <algorithm>
#include <vector>

namespace sorvane {

std::u16string ReadWindowText(HWND window) {
    const int length = ::GetWindowTextLengthW(window);
    // One wchar_t more than the length, for the terminator that GetWindowTextW writes; an empty
    // window still gets a one-element buffer.
    std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1);
    const int got = ::GetWindowTextW(window, text.data(), length + 1);
    // Only the count actually read is kept, so text that got shorter between the two calls leaves
    // no zeros at the end.
    std::u16string result(reinterpret_cast<const char16_t*>(text.data()), static_cast<std::size_t>(std::max(got, 0)));
    ::SecureZeroMemory(text.data(), text.size() * sizeof(wchar_t));
    return result;
}

LRESULT SendText(HWND window, UINT message, std::u16string_view text) {
    // The view need not end in a zero, so this copy supplies one and stays alive until
    // SendMessageW returns.
    const std::u16string terminated(text);
    return ::SendMessageW(window, message, 0, reinterpret_cast<LPARAM>(terminated.c_str()));
}

}  // namespace sorvane
