// SPDX-License-Identifier: GPL-3.0-or-later
// Times programs from their start until their first top-level window is visible, alternating them
// in rounds, and prints each one's median and fastest time; each window is closed before the next start.
// Usage: window_start_timer ROUNDS PROGRAM...
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Search {
    DWORD process;
    HWND found = nullptr;
};

BOOL CALLBACK TakeIfVisible(HWND window, LPARAM lparam) {
    auto& search = *reinterpret_cast<Search*>(lparam);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    if (process == search.process && ::IsWindowVisible(window) && ::GetWindow(window, GW_OWNER) == nullptr) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

// Milliseconds from the start of the program to its window shown; negative when it never came.
double TimeToWindow(const std::wstring& program) {
    std::wstring command = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    LARGE_INTEGER frequency;
    LARGE_INTEGER start;
    LARGE_INTEGER now;
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&start);
    if (!::CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process)) {
        return -1;
    }
    Search search{process.dwProcessId};
    double elapsed = -1;
    // Polled every millisecond: a busy poll would take the wineserver from the program it times.
    while (search.found == nullptr) {
        ::EnumWindows(TakeIfVisible, reinterpret_cast<LPARAM>(&search));
        ::QueryPerformanceCounter(&now);
        if (search.found != nullptr) elapsed = 1000.0 * (now.QuadPart - start.QuadPart) / frequency.QuadPart;
        if (search.found == nullptr && (now.QuadPart - start.QuadPart) > 20 * frequency.QuadPart) break;
        if (search.found == nullptr) ::Sleep(1);
    }
    if (search.found != nullptr) ::PostMessageW(search.found, WM_CLOSE, 0, 0);
    if (::WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) ::TerminateProcess(process.hProcess, 1);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return elapsed;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc < 3) return 2;
    const int rounds = std::max(1, static_cast<int>(std::wcstol(argv[1], nullptr, 10)));
    std::vector<std::vector<double>> times(static_cast<std::size_t>(argc - 2));
    for (int round = 0; round < rounds; ++round) {
        for (int i = 2; i < argc; ++i) times[static_cast<std::size_t>(i - 2)].push_back(TimeToWindow(argv[i]));
    }
    for (int i = 2; i < argc; ++i) {
        std::vector<double>& runs = times[static_cast<std::size_t>(i - 2)];
        std::sort(runs.begin(), runs.end());
        std::printf("%ls: median %.1f ms, fastest %.1f ms, quartiles %.1f and %.1f ms (%d runs)\n", argv[i],
                    runs[runs.size() / 2], runs.front(), runs[runs.size() / 4], runs[runs.size() * 3 / 4], rounds);
    }
    return 0;
}
