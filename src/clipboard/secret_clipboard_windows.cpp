// SPDX-License-Identifier: GPL-3.0-or-later
#include "clipboard/secret_clipboard_windows.h"

#include <windows.h>

#include <cstring>
#include <string>

namespace sorvane {
namespace {

constexpr int kOpenAttempts = 50;
constexpr DWORD kOpenRetryMilliseconds = 20;

// A window of our own to own the clipboard: with none, Windows lets nothing be put on it.
class MessageWindow {
public:
    MessageWindow()
        : window_(::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)) {}
    ~MessageWindow() {
        if (window_ != nullptr) ::DestroyWindow(window_);
    }
    MessageWindow(const MessageWindow&) = delete;
    MessageWindow& operator=(const MessageWindow&) = delete;
    HWND get() const { return window_; }

private:
    HWND window_;
};

// Open while it lives. Another program may hold it open for a moment: retried for about a second.
class OpenClipboardScope {
public:
    explicit OpenClipboardScope(HWND owner) {
        for (int attempt = 0; attempt < kOpenAttempts && !open_; ++attempt) {
            open_ = ::OpenClipboard(owner) != FALSE;
            if (!open_) {
                error_ = ::GetLastError();
                ::Sleep(kOpenRetryMilliseconds);
            }
        }
    }
    ~OpenClipboardScope() {
        if (open_) ::CloseClipboard();
    }
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
    bool open() const { return open_; }
    DWORD error() const { return error_ != 0 ? error_ : ERROR_ACCESS_DENIED; }

private:
    bool open_ = false;
    DWORD error_ = 0;
};

// Moveable global memory holding the bytes, as the clipboard takes it; null when there is no memory.
HGLOBAL GlobalCopy(const void* data, std::size_t size) {
    const HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, size);
    if (memory == nullptr) return nullptr;
    void* target = ::GlobalLock(memory);
    if (target == nullptr) {
        ::GlobalFree(memory);
        return nullptr;
    }
    std::memcpy(target, data, size);
    ::GlobalUnlock(memory);
    return memory;
}

// Sets one format; the clipboard owns the memory once it took it.
bool SetFormat(UINT format, const void* data, std::size_t size) {
    const HGLOBAL memory = GlobalCopy(data, size);
    if (memory == nullptr) return false;
    if (::SetClipboardData(format, memory) != nullptr) return true;
    ::GlobalFree(memory);
    return false;
}

// The marks for a secret: present at all keeps monitors away; a DWORD 0 refuses history and sync.
bool MarkAsSecret() {
    const DWORD no = 0;
    const UINT exclude = ::RegisterClipboardFormatW(L"ExcludeClipboardContentFromMonitorProcessing");
    const UINT history = ::RegisterClipboardFormatW(L"CanIncludeInClipboardHistory");
    const UINT cloud = ::RegisterClipboardFormatW(L"CanUploadToCloudClipboard");
    return exclude != 0 && history != 0 && cloud != 0 && SetFormat(exclude, &no, sizeof no) &&
           SetFormat(history, &no, sizeof no) && SetFormat(cloud, &no, sizeof no);
}

ClipboardPut Put(std::u16string_view text, bool secret) {
    const MessageWindow owner;
    if (owner.get() == nullptr) return {0, ::GetLastError()};
    {
        const OpenClipboardScope clipboard(owner.get());
        if (!clipboard.open()) return {0, clipboard.error()};
        if (!::EmptyClipboard()) return {0, ::GetLastError()};
        // The marks first: a monitor that wakes on the text finds them already there.
        std::u16string terminated(text);
        terminated.push_back(u'\0');
        const bool put = (!secret || MarkAsSecret()) &&
                         SetFormat(CF_UNICODETEXT, terminated.data(), terminated.size() * sizeof(char16_t));
        const DWORD error = ::GetLastError();
        ::SecureZeroMemory(terminated.data(), terminated.size() * sizeof(char16_t));
        if (!put) {
            ::EmptyClipboard();  // never a key without its marks
            return {0, error != 0 ? error : ERROR_NOT_ENOUGH_MEMORY};
        }
    }
    // Only once closed: the system counts the change then (Wine does).
    return {::GetClipboardSequenceNumber(), 0};
}

}  // namespace

ClipboardPut PutSecretOnClipboard(std::u16string_view text) { return Put(text, true); }

ClipboardPut PutTextOnClipboard(std::u16string_view text) { return Put(text, false); }

bool ClearClipboardIfUnchanged(std::uint32_t sequence) {
    const MessageWindow owner;
    // Open, nobody can change it: what we compare is what we empty.
    const OpenClipboardScope clipboard(owner.get());
    if (!clipboard.open() || ::GetClipboardSequenceNumber() != sequence) return false;
    return ::EmptyClipboard() != FALSE;
}

}  // namespace sorvane
