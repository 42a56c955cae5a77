// SPDX-License-Identifier: GPL-3.0-or-later
// sorvane-cli copy on Windows: the key on the clipboard with the formats that keep it out of
// clipboard history and cloud sync, and --clear, which empties it only while it still holds the key.
#include <windows.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "cli/cli_runner.h"

namespace sorvane::test_support {
namespace {

// The clipboard's text, or nullopt when it holds none.
std::optional<std::u16string> ClipboardText() {
    for (int attempt = 0; attempt < 50 && !::OpenClipboard(nullptr); ++attempt) ::Sleep(20);
    std::optional<std::u16string> text;
    if (const HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const char16_t*>(::GlobalLock(data))) {
            text = std::u16string(chars);
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();
    return text;
}

// The registered format's data as a DWORD, or nullopt when the clipboard lacks the format.
std::optional<DWORD> FormatValue(const wchar_t* name) {
    const UINT format = ::RegisterClipboardFormatW(name);
    for (int attempt = 0; attempt < 50 && !::OpenClipboard(nullptr); ++attempt) ::Sleep(20);
    std::optional<DWORD> value;
    if (const HANDLE data = ::GetClipboardData(format)) {
        if (const auto* number = static_cast<const DWORD*>(::GlobalLock(data))) {
            value = *number;
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();
    return value;
}

void PutText(const std::u16string& text) {
    const HWND owner = ::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_TRUE(::OpenClipboard(owner));
    ::EmptyClipboard();
    const HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
    std::memcpy(::GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(char16_t));
    ::GlobalUnlock(memory);
    ::SetClipboardData(CF_UNICODETEXT, memory);
    ::CloseClipboard();
    ::DestroyWindow(owner);
}

class ClipboardTest : public CliTest {
protected:
    void SetUp() override {
        // Using the clipboard ourselves keeps this session's clipboard alive between the programs.
        ::GetClipboardSequenceNumber();
        WriteBytes(dir_ / "a.key", "\xca\xeb\xfe\xf7 1\r\n");  // "Ключ 1" in Windows-1251
    }
};

TEST_F(ClipboardTest, copy_putsTheKeyMarkedSecret) {
    const CliResult result = Run({"copy", "a.key", "--no-master"});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(ClipboardText(), u"Ключ 1");
    EXPECT_TRUE(FormatValue(L"ExcludeClipboardContentFromMonitorProcessing").has_value());
    EXPECT_EQ(FormatValue(L"CanIncludeInClipboardHistory"), 0u);
    EXPECT_EQ(FormatValue(L"CanUploadToCloudClipboard"), 0u);
}

TEST_F(ClipboardTest, clear_emptiesTheClipboardWhenTheTimeIsUp) {
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Run({"copy", "a.key", "--no-master", "--clear", "2"}).exit_code, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "copy waited for the clearing";
    EXPECT_EQ(ClipboardText(), u"Ключ 1");
    std::this_thread::sleep_for(std::chrono::milliseconds(3500));
    EXPECT_EQ(ClipboardText(), std::nullopt);
}

// What the user copied since is theirs: the clearer leaves it.
TEST_F(ClipboardTest, clear_leavesWhatWasCopiedSince) {
    ASSERT_EQ(Run({"copy", "a.key", "--no-master", "--clear", "2"}).exit_code, 0);
    PutText(u"copied since");
    std::this_thread::sleep_for(std::chrono::milliseconds(3500));
    EXPECT_EQ(ClipboardText(), u"copied since");
}

// A key asked to be cleared never stays for good: without its clearer it is taken off at once.
TEST_F(ClipboardTest, aMissingClearer_takesTheKeyOffAndFails) {
    std::filesystem::remove(dir_ / "bin" / "sorvane-cli-clipboard.exe");
    const CliResult result = Run({"copy", "a.key", "--no-master", "--clear", "2"});
    EXPECT_EQ(result.exit_code, 4);
    EXPECT_NE(result.err.find("Ключ убран из буфера обмена"), std::string::npos) << result.err;
    EXPECT_EQ(ClipboardText(), std::nullopt);
}

}  // namespace
}  // namespace sorvane::test_support
