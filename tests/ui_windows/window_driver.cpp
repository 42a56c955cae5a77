// SPDX-License-Identifier: GPL-3.0-or-later
// Reads and works the running sorvane.exe for a shell scenario that clicks and types with xdotool:
//   window_driver place NAME     the control's screen place: left top width height
//   window_driver window         the window's outer place
//   window_driver text NAME      the control's text as another process gets it (UTF-8)
//   window_driver pick NAME N    picks item N of a list
//   window_driver message        the message box's text, then presses its OK (exit 1 if none)
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <exception>

#include "text/unicode.h"
#include "ui_windows/remote_window.h"

int wmain(int argc, wchar_t* argv[]) {
    using sorvane::test_support::RemoteWindow;
    try {
        const RemoteWindow window;
        const auto print_place = [](const RECT& place) {
            std::printf("%ld %ld %ld %ld\n", place.left, place.top, place.right - place.left, place.bottom - place.top);
        };
        const auto print_text = [](const std::u16string& text) {
            std::printf("%s\n", sorvane::Utf16ToUtf8(text).c_str());
        };
        if (argc == 3 && std::wcscmp(argv[1], L"place") == 0) {
            print_place(window.ScreenPlace(argv[2]));
        } else if (argc == 2 && std::wcscmp(argv[1], L"window") == 0) {
            print_place(window.Outer());
        } else if (argc == 3 && std::wcscmp(argv[1], L"text") == 0) {
            print_text(window.Text(argv[2]));
        } else if (argc == 4 && std::wcscmp(argv[1], L"pick") == 0) {
            window.Pick(argv[2], static_cast<int>(std::wcstol(argv[3], nullptr, 10)));
        } else if (argc == 2 && std::wcscmp(argv[1], L"message") == 0) {
            const auto text = window.TakeMessage();
            if (!text) return 1;
            print_text(*text);
        } else {
            std::fprintf(stderr, "window_driver: unknown command\n");
            return 2;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "window_driver: %s\n", error.what());
        return 3;
    }
    return 0;
}
