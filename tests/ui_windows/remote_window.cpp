// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_windows/remote_window.h"

#include <cstring>
#include <cwchar>
#include <stdexcept>
#include <vector>

#include "ui_windows/design.h"

namespace sorvane::test_support {
namespace {

// Timeout in milliseconds for the driver's sends in Send and Settle and for Close's wait on the
// process. A window that takes longer is treated as not answering, so a hung program fails the
// test instead of stalling it.
constexpr UINT kAnswerMilliseconds = 20000;

// Carries one EnumWindows pass's criteria into TakeIfMatches through its LPARAM and brings the
// first match back in found. A process of 0 matches windows of every process.
struct Search {
    DWORD process;
    const wchar_t* window_class;
    HWND found = nullptr;
};

// Returns FALSE, which stops EnumWindows, at the first visible top-level window whose class equals
// the wanted one exactly (case-sensitive) and whose process matches. TRUE keeps the enumeration
// going.
BOOL CALLBACK TakeIfMatches(HWND window, LPARAM lparam) {
    auto& search = *reinterpret_cast<Search*>(lparam);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    wchar_t window_class[64] = {};
    ::GetClassNameW(window, window_class, 64);
    // Process 0 stands for any.
    if ((search.process == 0 || process == search.process) && std::wcscmp(window_class, search.window_class) == 0 &&
        ::IsWindowVisible(window)) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

// Gives nullptr when no window matches. When several match, the one EnumWindows reports first
// wins.
HWND FindWindowOf(DWORD process, const wchar_t* window_class) {
    Search search{process, window_class};
    ::EnumWindows(TakeIfMatches, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Turns a timeout or a failed send into an exception instead of a silent zero. Otherwise it
// returns the message's own result.
LRESULT Send(HWND window, UINT message, WPARAM wparam = 0, LPARAM lparam = 0) {
    DWORD_PTR result = 0;
    if (!::SendMessageTimeoutW(window, message, wparam, lparam, SMTO_NORMAL, kAnswerMilliseconds, &result)) {
        throw std::runtime_error("the window does not answer");
    }
    return static_cast<LRESULT>(result);
}

// Reads up to 65535 characters. WM_GETTEXT returns the copied length without the terminator, and
// that length sizes the string, so a control answering 0 gives an empty string.
std::u16string TextOf(HWND window) {
    std::vector<wchar_t> text(65536, L'\0');
    const LRESULT length = Send(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    return std::u16string(reinterpret_cast<const char16_t*>(text.data()), static_cast<std::size_t>(length));
}

}  // namespace

// The command line holds only the quoted program path, so the program's own argument parsing sees
// a path with spaces as one argument. No handles are inherited, and the program starts in
// working_folder.
RemoteWindow::RemoteWindow(const std::filesystem::path& program, const std::filesystem::path& working_folder) {
    std::wstring command = L"\"" + program.wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!::CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, working_folder.c_str(),
                          &startup, &process_)) {
        throw std::runtime_error("cannot start the program");
    }
    // Polls for the program's visible main window, waiting 50 ms after each miss, for at most 400
    // attempts (about 20 seconds).
    for (int attempt = 0; attempt < 400 && window_ == nullptr; ++attempt) {
        window_ = FindWindowOf(process_.dwProcessId, kWindowClassName);
        if (window_ == nullptr) ::Sleep(50);
    }
    if (window_ == nullptr) throw std::runtime_error("the window did not come");
    Settle();
}

// Attaches to the first visible window of the design's class in any process and fills in only
// dwProcessId. hProcess stays null, so the destructor neither ends nor closes that process.
RemoteWindow::RemoteWindow() : window_(FindWindowOf(0, kWindowClassName)) {
    // Only once shown: before, its start-up is still placing it.
    if (window_ == nullptr) throw std::runtime_error("no window of sorvane.exe shown");
    ::GetWindowThreadProcessId(window_, &process_.dwProcessId);
}

// Only a process this object started has a handle. If that process is still running, it is
// terminated with exit code 1 and given up to 10 seconds to end before both handles are closed.
RemoteWindow::~RemoteWindow() {
    if (process_.hProcess == nullptr) return;
    if (::WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        ::TerminateProcess(process_.hProcess, 1);
        ::WaitForSingleObject(process_.hProcess, 10000);
    }
    ::CloseHandle(process_.hThread);
    ::CloseHandle(process_.hProcess);
}

// A control's dialog ID is kFirstControlId plus its name's index in WindowDesign(); for example,
// the third entry is kFirstControlId + 2. Names compare case-sensitively. An unknown name throws,
// while a known name whose control is absent gives whatever GetDlgItem returns.
HWND RemoteWindow::Control(const wchar_t* name) const {
    const auto& design = WindowDesign();
    for (std::size_t i = 0; i < design.size(); ++i) {
        if (std::wcscmp(design[i].name, name) == 0) return ::GetDlgItem(window_, kFirstControlId + static_cast<int>(i));
    }
    throw std::invalid_argument("no such control");
}

std::u16string RemoteWindow::Text(const wchar_t* name) const { return TextOf(Control(name)); }
std::u16string RemoteWindow::Caption() const { return TextOf(window_); }

// Copies the view into a string so WM_SETTEXT receives a null-terminated buffer. Sending it sets
// the text directly, with no WM_CHAR messages.
void RemoteWindow::SetText(const wchar_t* name, std::u16string_view text) const {
    const std::u16string terminated(text);
    Send(Control(name), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(terminated.c_str()));
}

// For an editable combo box, the characters go to its Edit child, where typing happens. Each
// UTF-16 unit is one WM_CHAR with repeat count 1, so a surrogate pair goes as two messages.
void RemoteWindow::Type(const wchar_t* name, std::u16string_view text) const {
    HWND box = Control(name);
    if (HWND edit = ::FindWindowExW(box, nullptr, L"Edit", nullptr); edit != nullptr) box = edit;
    for (const char16_t c : text) Send(box, WM_CHAR, c, 1);
    Settle();  // the window answers a sent message before its handler is done
}

// Sent as a notification without waiting, because a click may open a modal message box and a
// synchronous send would block until the box is answered. Settle then only needs the thread to
// take messages again, which a modal loop also does.
void RemoteWindow::Click(const wchar_t* name) const {
    ::SendNotifyMessageW(Control(name), BM_CLICK, 0, 0);
    Settle();
}

// Gives the window the STN_CLICKED command a clicked label would produce, carrying the label's ID
// and handle.
void RemoteWindow::ClickLabel(const wchar_t* name) const {
    const HWND label = Control(name);
    ::SendNotifyMessageW(window_, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(label), STN_CLICKED),
                         reinterpret_cast<LPARAM>(label));
    Settle();
}

// An indeterminate state counts as not checked.
bool RemoteWindow::Checked(const wchar_t* name) const { return Send(Control(name), BM_GETCHECK) == BST_CHECKED; }

namespace {
// Compares the class name case-insensitively. Pick, Count, ItemText and Selected treat anything
// that is not a ListBox as a combo box.
bool IsList(HWND control) {
    wchar_t window_class[32] = {};
    ::GetClassNameW(control, window_class, 32);
    return _wcsicmp(window_class, L"ListBox") == 0;
}
}  // namespace

// Setting the selection by message does not notify the owner, so the matching selection-change
// command is sent afterwards, as a user's pick would produce. An out-of-range index clears the
// selection, and the command is still sent.
void RemoteWindow::Pick(const wchar_t* name, int index) const {
    const HWND control = Control(name);
    const bool list = IsList(control);
    Send(control, list ? LB_SETCURSEL : CB_SETCURSEL, static_cast<WPARAM>(index));
    ::SendNotifyMessageW(window_, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(control), list ? LBN_SELCHANGE : CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(control));
    Settle();
}

// A double click on a folder-list line is reproduced as selection plus LBN_DBLCLK on the design's
// DirectoryListBox1.
void RemoteWindow::EnterLine(int index) const {
    const HWND control = Control(L"DirectoryListBox1");
    Send(control, LB_SETCURSEL, static_cast<WPARAM>(index));
    ::SendNotifyMessageW(window_, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(control), LBN_DBLCLK),
                         reinterpret_cast<LPARAM>(control));
    Settle();
}

int RemoteWindow::Count(const wchar_t* name) const {
    const HWND control = Control(name);
    return static_cast<int>(Send(control, IsList(control) ? LB_GETCOUNT : CB_GETCOUNT));
}

// The item messages take no buffer size, so the item must fit in 4096 characters. The result is
// cut at the first null, which gives an empty string if nothing was copied.
std::u16string RemoteWindow::ItemText(const wchar_t* name, int index) const {
    const HWND control = Control(name);
    const bool list = IsList(control);
    std::vector<wchar_t> text(4096, L'\0');
    Send(control, list ? LB_GETTEXT : CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    return std::u16string(reinterpret_cast<const char16_t*>(text.data()));
}

// Gives -1 when nothing is selected.
int RemoteWindow::Selected(const wchar_t* name) const {
    const HWND control = Control(name);
    return static_cast<int>(Send(control, IsList(control) ? LB_GETCURSEL : CB_GETCURSEL));
}

// Maps both corners of the screen rectangle into client coordinates. For example, a control at
// screen x 300 to 549 in a client area starting at screen x 298 gives left 2 and width 249.
Bounds RemoteWindow::BoundsOf(const wchar_t* name) const {
    RECT place{};
    ::GetWindowRect(Control(name), &place);
    ::MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&place), 2);
    return {place.left, place.top, place.right - place.left, place.bottom - place.top};
}

// Walks from the focused window of the program's GUI thread up toward the main window. It names
// the first direct child whose ID falls in the design's range, so focus in a combo box's inner
// edit reports the combo box. It returns empty when the thread info cannot be read.
std::wstring RemoteWindow::FocusedControl() const {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(window_, nullptr), &thread)) return {};
    const auto& design = WindowDesign();
    for (HWND focus = thread.hwndFocus; focus != nullptr && focus != window_; focus = ::GetParent(focus)) {
        const int index = ::GetDlgCtrlID(focus) - kFirstControlId;
        if (::GetParent(focus) == window_ && index >= 0 && static_cast<std::size_t>(index) < design.size()) {
            return design[static_cast<std::size_t>(index)].name;
        }
    }
    return {};
}

// The key messages are posted rather than sent so they pass through the program's message loop,
// where keyboard navigation such as Tab is done. They go to the focused window, or to the main
// window when none has focus. The key-up lParam sets the repeat count to 1 and the previous-state
// and transition bits.
void RemoteWindow::PressKey(WPARAM key) const {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    ::GetGUIThreadInfo(::GetWindowThreadProcessId(window_, nullptr), &thread);
    ::PostMessageW(thread.hwndFocus != nullptr ? thread.hwndFocus : window_, WM_KEYDOWN, key, 1);
    ::PostMessageW(thread.hwndFocus != nullptr ? thread.hwndFocus : window_, WM_KEYUP, key, 0xC0000001);
    // Posted: handled after every message sent before, so a round of sent ones makes sure of it.
    for (int round = 0; round < 3; ++round) {
        ::Sleep(20);
        Settle();
    }
}

// Checks, without waiting, whether the process handle is still unsignalled.
bool RemoteWindow::Running() const { return ::WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }

RECT RemoteWindow::ScreenPlace(const wchar_t* name) const {
    RECT place{};
    ::GetWindowRect(Control(name), &place);
    return place;
}

RECT RemoteWindow::Outer() const {
    RECT place{};
    ::GetWindowRect(window_, &place);
    return place;
}

// A client rectangle starts at 0,0, so right and bottom are its width and height.
SIZE RemoteWindow::Client() const {
    RECT client{};
    ::GetClientRect(window_, &client);
    return {client.right, client.bottom};
}

// Polls every 50 ms for a #32770-class window of the program; a wait of 0 still checks once. Open
// and save dialogs share that class. It reads control 0xFFFF, posts IDOK so it does not block on
// the box, and waits up to 5 seconds (200 × 25 ms) for the box to go before settling.
std::optional<std::u16string> RemoteWindow::TakeMessage(DWORD wait_milliseconds) const {
    for (DWORD waited = 0; waited <= wait_milliseconds; waited += 50) {
        if (HWND box = FindWindowOf(process_.dwProcessId, L"#32770"); box != nullptr) {
            std::u16string text = TextOf(::GetDlgItem(box, 0xFFFF));
            ::PostMessageW(box, WM_COMMAND, IDOK, 0);
            for (int attempt = 0; attempt < 200 && ::IsWindow(box); ++attempt) ::Sleep(25);
            Settle();
            return text;
        }
        ::Sleep(50);
    }
    return std::nullopt;
}

// A #32770 window counts only once an Edit turns up under control 0x47C or 0x480, each tried in
// turn. With a path, the edit gets it by WM_SETTEXT and OK is posted; without one, Cancel is
// posted. It then waits up to 5 seconds for the dialog to close and settles. It returns false if
// no such edit appeared in time.
bool RemoteWindow::AnswerFileDialog(const std::optional<std::filesystem::path>& file, DWORD wait_milliseconds) const {
    for (DWORD waited = 0; waited <= wait_milliseconds; waited += 50) {
        const HWND dialog = FindWindowOf(process_.dwProcessId, L"#32770");
        // The file name box: an edit inside the combo box cmb13, or the edit edt1.
        HWND name = nullptr;
        if (dialog != nullptr) {
            for (const int id : {0x47C, 0x480}) {
                HWND control = ::GetDlgItem(dialog, id);
                while (control != nullptr && name == nullptr) {
                    wchar_t window_class[32] = {};
                    ::GetClassNameW(control, window_class, 32);
                    if (_wcsicmp(window_class, L"Edit") == 0) name = control;
                    // With a parent and no class, FindWindowExW gives the first child, so each
                    // step descends one level.
                    control = ::FindWindowExW(control, nullptr, nullptr, nullptr);
                }
                if (name != nullptr) break;
            }
        }
        if (name == nullptr) {
            ::Sleep(50);
            continue;
        }
        if (file) {
            const std::wstring path = file->wstring();
            Send(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
        }
        ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(file ? IDOK : IDCANCEL, BN_CLICKED), 0);
        for (int attempt = 0; attempt < 200 && ::IsWindow(dialog); ++attempt) ::Sleep(25);
        Settle();
        return true;
    }
    return false;
}

// WM_NULL does nothing, but a sent message is handled only when the program's thread next takes
// messages. Its answer therefore means that everything sent earlier has been handled. A failed
// send is ignored once the window no longer exists, for example after the program closed itself.
void RemoteWindow::Settle() const {
    DWORD_PTR result = 0;
    // A window that closed meanwhile has nothing left to do.
    if (!::SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_NORMAL, kAnswerMilliseconds, &result) &&
        ::IsWindow(window_)) {
        throw std::runtime_error("the window does not answer");
    }
}

// If the process outlives kAnswerMilliseconds, GetExitCodeProcess gives STILL_ACTIVE, and a test
// expecting 0 fails on it.
DWORD RemoteWindow::Close() {
    ::PostMessageW(window_, WM_CLOSE, 0, 0);
    ::WaitForSingleObject(process_.hProcess, kAnswerMilliseconds);
    DWORD code = STILL_ACTIVE;
    ::GetExitCodeProcess(process_.hProcess, &code);
    return code;
}

namespace {
// Retries OpenClipboard up to 100 times, 20 ms apart, because another process may hold the
// clipboard. It closes the clipboard only if it was opened, and copying is deleted so the close
// happens once.
class OpenClipboardScope {
public:
    OpenClipboardScope() {
        for (int attempt = 0; attempt < 100 && !open_; ++attempt) {
            open_ = ::OpenClipboard(nullptr) != FALSE;
            if (!open_) ::Sleep(20);
        }
    }
    ~OpenClipboardScope() {
        if (open_) ::CloseClipboard();
    }
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;

private:
    bool open_ = false;
};
}  // namespace

// Returns empty when the clipboard has no Unicode text. Otherwise it reads the locked memory up to
// its null and unlocks it before returning.
std::u16string ClipboardText() {
    const OpenClipboardScope clipboard;
    const HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
    if (data == nullptr) return {};
    const auto* text = static_cast<const char16_t*>(::GlobalLock(data));
    std::u16string result = text != nullptr ? std::u16string(text) : std::u16string();
    ::GlobalUnlock(data);
    return result;
}

// Checks only that both registered formats are present, not what they hold. Windows uses these
// formats to ask clipboard monitors and history to leave content out.
bool ClipboardMarkedSecret() {
    return ::IsClipboardFormatAvailable(::RegisterClipboardFormatW(L"ExcludeClipboardContentFromMonitorProcessing")) &&
           ::IsClipboardFormatAvailable(::RegisterClipboardFormatW(L"CanIncludeInClipboardHistory"));
}

}  // namespace sorvane::test_support
