// SPDX-License-Identifier: GPL-3.0-or-later
// A key file survives writers killed at any moment (TerminateProcess) and two writers at once: it
// always holds a whole key.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "keystore/crash_keys.h"
#include "keystore/crash_rounds.h"
#include "keystore/key_file.h"
#include "support/temp_dir.h"

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using test_support::KeyNumber;
using test_support::ReadBytes;
using test_support::TempDir;

// The writer program beside this test.
std::wstring WriterPath() {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return path.substr(0, path.find_last_of(L'\\') + 1) + L"key_writer.exe";
}

// Starts a writer of key numbers from first on, count times or forever (-1).
HANDLE StartWriter(const fs::path& file, int first, int count = -1) {
    const std::wstring program = WriterPath();
    std::wstring command =
        L"\"" + program + L"\" \"" + file.native() + L"\" " + std::to_wstring(first) + L" " + std::to_wstring(count);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process))
        return nullptr;
    ::CloseHandle(process.hThread);
    return process.hProcess;
}

DWORD WaitForExit(HANDLE process) {
    ::WaitForSingleObject(process, INFINITE);
    DWORD code = 0;
    ::GetExitCodeProcess(process, &code);
    ::CloseHandle(process);
    return code;
}

// Each round starts the writer programs and kills them together after a random moment.
void KillWriterPrograms(int writers, int rounds) {
    test_support::KillWritersAtRandomMoments(
        rounds, writers, [writers](const fs::path& key, int first_key, std::mt19937& rng) {
            std::vector<HANDLE> children;
            for (int w = 0; w < writers; ++w) {
                children.push_back(StartWriter(key, first_key + w * 100000));
                ASSERT_NE(children.back(), nullptr) << "no writer program";
            }
            // Process start-up under Wine takes tens of milliseconds: the writes begin after it.
            std::this_thread::sleep_for(std::chrono::milliseconds(30 + rng() % 120));
            for (const HANDLE child : children) ::TerminateProcess(child, 137);
            for (const HANDLE child : children) ASSERT_EQ(WaitForExit(child), 137u) << "a writer stopped by itself";
        });
}

TEST(CrashSafety, AWriterKilledAtRandomMomentsLeavesAWholeKey) { KillWriterPrograms(1, 60); }

TEST(CrashSafety, TwoWritersKilledTogetherAtRandomMomentsLeaveAWholeKey) { KillWriterPrograms(2, 40); }

TEST(CrashSafety, TwoWritersAtOnceBothSucceedAndLeaveOneOfTheirLastKeys) {
    TempDir dir;
    const fs::path path = dir / "k.key";
    constexpr int kWrites = 100;
    const HANDLE first = StartWriter(path, 1, kWrites);
    const HANDLE second = StartWriter(path, 100001, kWrites);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_EQ(WaitForExit(first), 0u) << "a writer reported a failed write";
    EXPECT_EQ(WaitForExit(second), 0u) << "a writer reported a failed write";
    const std::string content = ReadBytes(path);
    EXPECT_TRUE(content == KeyNumber(kWrites) + "\r\n" || content == KeyNumber(100000 + kWrites) + "\r\n")
        << content.substr(0, 20);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
}  // namespace sorvane
