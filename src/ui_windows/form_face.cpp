// SPDX-License-Identifier: GPL-3.0-or-later
// What the Win32 window does for the form: its controls' state, places, messages, dialogs,
// clipboard and fonts.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

#include "clipboard/secret_clipboard_windows.h"
#include "fileio/win32_error_windows.h"
#include "text/unicode.h"
#include "ui_windows/dialogs.h"
#include "ui_windows/form_window.h"
#include "ui_windows/window_text.h"

namespace sorvane {
namespace {

// A stored outer length in pixels the system takes (stored sizes may be anything an int holds).
int ClientLength(long long outer, int frame) {
    // Counted in long long, so subtracting the frame cannot overflow, then held within 0..32767:
    // an outer 40000 with frame 8 gives 32767, and an outer 5 gives 0.
    return static_cast<int>(std::clamp<long long>(outer - frame, 0, 32767));
}

void ThrowClipboardError(unsigned long error) {
    throw std::runtime_error("Не удалось открыть буфер обмена: " + Win32Reason(error));
}

}  // namespace

std::u16string FormWindow::Text(Control control) const {
    const Placed& placed = Find(control);
    // A secret box answers from its secret holder, not from the window text.
    return placed.secret ? placed.secret->Text() : ReadWindowText(placed.window);
}

void FormWindow::SetText(Control control, std::u16string_view text) {
    const Placed& placed = Find(control);
    SendText(placed.window, WM_SETTEXT, text);
    // The folder label is as wide as its text.
    if (control == Control::Label3) {
        Bounds bounds = placed.bounds;
        // Measured in design pixels plus 2: a text 150 design pixels wide makes the label 152
        // wide.
        bounds.width = TextWidth(control, text) + 2;
        SetBounds(control, bounds);
    }
}

int FormWindow::ItemIndex(Control control) const {
    const Placed& placed = Find(control);
    // Only the file list is asked with list box messages; every other kind is asked as a combo
    // box.
    const UINT message = placed.design->kind == ControlKind::FileList ? LB_GETCURSEL : CB_GETCURSEL;
    const LRESULT index = ::SendMessageW(placed.window, message, 0, 0);
    // A negative answer, such as no selection, becomes −1.
    return index < 0 ? -1 : static_cast<int>(index);
}

// An index of −1 clears the selection.
void FormWindow::SetItemIndex(Control control, int index) {
    ::SendMessageW(Find(control).window, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

std::u16string FormWindow::ItemText(Control control, int index) const {
    const HWND list = Find(control).window;
    const LRESULT length = ::SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    // A negative length, as for an index outside the list, gives an empty text.
    if (length < 0) return {};
    // One more character for the terminating null that CB_GETLBTEXT writes.
    std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1);
    ::SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    return std::u16string(reinterpret_cast<const char16_t*>(text.data()));
}

bool FormWindow::Checked(Control control) const {
    // Only BST_CHECKED counts: an indeterminate state reads as unchecked.
    return ::SendMessageW(Find(control).window, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void FormWindow::SetChecked(Control control, bool checked) {
    const HWND button = Find(control).window;
    ::SendMessageW(button, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    // Radio buttons of one group: checking one clears the other, as a click would.
    if (checked && Find(control).design->kind == ControlKind::RadioButton) {
        // Any radio button other than RadioButton1 is taken as RadioButton2's partner, so this
        // holds only while those two are the window's only radio buttons.
        const Control other = control == Control::RadioButton1 ? Control::RadioButton2 : Control::RadioButton1;
        ::SendMessageW(Find(other).window, BM_SETCHECK, BST_UNCHECKED, 0);
    }
}

int FormWindow::Number(Control control) {
    const HWND box = Find(control).window;
    const std::u16string text = ReadWindowText(box);
    // Typed text counts, brought into range; text that is no number gives the last number back.
    long long number = 0;
    // Empty text, or text over 9 characters, counts as no number; 9 digits at most also keep the
    // sum far within long long.
    bool digits = !text.empty() && text.size() <= 9;
    for (const char16_t c : text) {
        // One character that is no digit stops the sum for the rest of the text and marks the
        // whole text as no number.
        if (c < u'0' || c > u'9') digits = false;
        if (digits) number = number * 10 + (c - u'0');
    }
    // "0" becomes 1, "300" becomes 255, and "abc" keeps the last number.
    if (digits) last_number_ = static_cast<int>(std::clamp<long long>(number, kLengthMinimum, kLengthMaximum));
    const std::u16string shown = Utf8ToUtf16(std::to_string(last_number_));
    // The box is rewritten only when its text differs from the number: "0007" is shown again as
    // "7", while a box that already shows "7" is left untouched.
    if (shown != text) SendText(box, WM_SETTEXT, shown);
    return last_number_;
}

void FormWindow::SetMasked(Control control, bool masked) {
    const Placed& placed = Find(control);
    // Masked before the font changes, so that no other program gives it a font of its own between.
    if (placed.secret && masked) placed.secret->SetMasked(true);
    SetFontOf(placed, masked ? mask_font_ : plain_font_);
    if (placed.secret && !masked) placed.secret->SetMasked(false);
}

void FormWindow::SetHint(Control control, std::u16string_view hint) {
    Placed& placed = Find(control);
    // placed.hint owns the string that lpszText points at; the tool is found by the owner window
    // and by the control's window handle as its identifier.
    placed.hint.assign(hint);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(placed.window);
    tool.lpszText = const_cast<wchar_t*>(reinterpret_cast<const wchar_t*>(placed.hint.c_str()));
    ::SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

Bounds FormWindow::BoundsOf(Control control) const { return Find(control).bounds; }

void FormWindow::SetBounds(Control control, Bounds bounds) {
    Placed& placed = Find(control);
    placed.bounds = bounds;
    // PlaceControl moves the control's window to the bounds just stored.
    PlaceControl(placed);
}

int FormWindow::TextWidth(Control control, std::u16string_view text) const {
    return TextWidthIn(Find(control).window, text);
}

int FormWindow::TextWidthIn(HWND control, std::u16string_view text) const {
    const HDC dc = ::GetDC(control);
    // The control's own font is selected, so that the measurement matches what the control draws.
    const HGDIOBJ before = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    ::GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()), &size);
    ::SelectObject(dc, before);
    ::ReleaseDC(control, dc);
    // Rounded up, so that a label as wide as its text never wraps or cuts it.
    return static_cast<int>((static_cast<long long>(size.cx) * 96 + dpi_ - 1) / dpi_);
}

Bounds FormWindow::WindowBounds() const {
    RECT outer{};
    RECT client{};
    ::GetWindowRect(window_, &outer);
    ::GetClientRect(window_, &client);
    // The place is in screen pixels, while the size is the client area in design pixels plus the
    // designed frame, whatever frame the system really draws; SetWindowBounds reads the same form
    // back.
    return {outer.left, outer.top, Unscale(client.right) + kDesignFrameWidth,
            Unscale(client.bottom) + kDesignFrameHeight};
}

void FormWindow::SetWindowBounds(Bounds bounds) {
    // Sizes count at 96 pixels per inch, the frame as designed; the place is the screen's.
    RECT outer{0, 0, Scale(ClientLength(bounds.width, kDesignFrameWidth)),
               Scale(ClientLength(bounds.height, kDesignFrameHeight))};
    ::AdjustWindowRectExForDpi(&outer, static_cast<DWORD>(::GetWindowLongW(window_, GWL_STYLE)), FALSE,
                               static_cast<DWORD>(::GetWindowLongW(window_, GWL_EXSTYLE)), dpi_);
    // The place is held within the 16-bit range.
    const int left = std::clamp(bounds.left, -32768, 32767);
    const int top = std::clamp(bounds.top, -32768, 32767);
    ::SetWindowPos(window_, nullptr, left, top, outer.right - outer.left, outer.bottom - outer.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::Information(std::u16string_view text) {
    // Unattended, no message box is shown at all.
    if (!unattended_) ShowInformation(window_, text);
}

void FormWindow::Error(std::u16string_view text) {
    if (!unattended_) ShowError(window_, text);
}

std::optional<std::u16string> FormWindow::OpenFileName() { return ChooseFileToOpen(window_); }
std::optional<std::u16string> FormWindow::SaveFileName() { return ChooseFileToSave(window_); }

void FormWindow::CopyKey(std::u16string_view key) {
    const ClipboardPut put = PutSecretOnClipboard(key);
    // On failure the function throws before copied_key_ or the timer is touched.
    if (put.error != 0) ThrowClipboardError(put.error);
    // The clipboard's sequence is remembered, so that the later clearing can leave the clipboard
    // alone when something else has put data on it since.
    copied_key_ = put.sequence;
    if (clear_delay_seconds_ > 0) {
        ::SetTimer(window_, kClearClipboardTimer,
                   static_cast<UINT>(std::min(clear_delay_seconds_, INT_MAX / 1000)) * 1000U, nullptr);
    }
}

void FormWindow::CopyText(std::u16string_view text) {
    const ClipboardPut put = PutTextOnClipboard(text);
    // Plain text gets no timer, and the remembered key sequence stays as it was.
    if (put.error != 0) ThrowClipboardError(put.error);
}

// Zero or less turns off both the clearing timer in CopyKey and the clearing here.
void FormWindow::SetClipboardClearDelay(int seconds) { clear_delay_seconds_ = seconds; }

void FormWindow::ClearKeyFromClipboard() {
    // copied_key_ is reset in every case, so that a second call clears nothing.
    if (clear_delay_seconds_ > 0 && copied_key_) ClearClipboardIfUnchanged(*copied_key_);
    copied_key_.reset();
}

void FormWindow::ReleaseFonts() {
    // The window is closing: masked boxes go first, so that no stand-in face ever draws their keys.
    for (const Placed& placed : controls_) {
        // Only secret boxes that are masked are hidden, before the private font files are released
        // below.
        if (placed.secret && placed.secret->masked()) ::ShowWindow(placed.window, SW_HIDE);
    }
    pass_font_file_.Release();
    tahoma_font_file_.Release();
}

}  // namespace sorvane
