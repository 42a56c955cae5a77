// SPDX-License-Identifier: GPL-3.0-or-later
// The crash tests' writer on Windows, where a test cannot fork: writes key numbers from FIRST on
// into FILE, COUNT times or until it is killed; exits 0 when every write reported success.
#include <cstdlib>
#include <cwchar>
#include <string>

#include "keystore/crash_keys.h"
#include "keystore/key_file.h"

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 4) return 2;
    const std::wstring_view file = argv[1];
    const int first = static_cast<int>(std::wcstol(argv[2], nullptr, 10));
    const int count = static_cast<int>(std::wcstol(argv[3], nullptr, 10));
    const std::u16string path(file.begin(), file.end());
    try {
        for (int i = 0; count < 0 || i < count; ++i)
            sorvane::WriteKeyLine(path, sorvane::test_support::Wide(sorvane::test_support::KeyNumber(first + i)));
    } catch (...) {
        return 1;
    }
    return 0;
}
