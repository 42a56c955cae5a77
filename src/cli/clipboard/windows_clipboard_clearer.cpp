// SPDX-License-Identifier: GPL-3.0-or-later
// sorvane-cli-clipboard on Windows: started by copy --clear, detached, with the seconds to wait and
// the clipboard's sequence number once it held the key. It never sees the key: it empties the
// clipboard when the time is up only if nothing has changed it since.
#include <windows.h>

#include <cwchar>

#include "clipboard/secret_clipboard_windows.h"
#include "hardening/process_hardening.h"

int wmain(int argc, wchar_t* argv[]) {
    sorvane::HardenProcessOrWarn("sorvane-cli-clipboard");
    if (argc != 3) return 2;
    wchar_t* end = nullptr;
    const unsigned long seconds = std::wcstoul(argv[1], &end, 10);
    if (*end != L'\0' || seconds == 0 || seconds > 86400) return 2;
    const unsigned long sequence = std::wcstoul(argv[2], &end, 10);
    if (*end != L'\0') return 2;
    ::Sleep(seconds * 1000);
    sorvane::ClearClipboardIfUnchanged(static_cast<std::uint32_t>(sequence));
    return 0;
}
