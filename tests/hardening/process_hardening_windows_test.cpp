// SPDX-License-Identifier: GPL-3.0-or-later
// A crash of a hardened program ends it at once with code 3: Windows Error Reporting (and the dump
// an administrator's LocalDumps would write) never sees it, nor does a debugger Windows would start.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace sorvane {
namespace {

TEST(ProcessHardening, aCrashEndsTheProgramWithoutAReport) {
    std::wstring program(MAX_PATH, L'\0');
    program.resize(::GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size())));
    program = program.substr(0, program.find_last_of(L'\\') + 1) + L"crash_after_hardening.exe";
    std::wstring command = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(::CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                 &startup, &process));
    ::CloseHandle(process.hThread);
    const DWORD waited = ::WaitForSingleObject(process.hProcess, 20000);
    DWORD code = 0;
    ::GetExitCodeProcess(process.hProcess, &code);
    if (waited != WAIT_OBJECT_0) ::TerminateProcess(process.hProcess, 1);
    ::CloseHandle(process.hProcess);
    EXPECT_EQ(waited, WAIT_OBJECT_0) << "the crash was kept waiting (a report or a debugger)";
    EXPECT_EQ(code, 3u);
}

}  // namespace
}  // namespace sorvane
