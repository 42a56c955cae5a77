// SPDX-License-Identifier: GPL-3.0-or-later
// The window's events: what goes to the form's handlers, the keyboard's way through the controls,
// the close, and the messages that other programs send.
#include <windows.h>

#include <commctrl.h>

#include <functional>

#include "ui_windows/form_window.h"

namespace sorvane {

void FormWindow::Dispatch(const std::function<void()>& work) {
    if (!form_) return;
    ++busy_;
    form_->Run(work);
    // A close asked for inside a handler's message box or dialog comes once the handler is done.
    if (--busy_ == 0 && close_pending_) {
        close_pending_ = false;
        ::PostMessageW(window_, WM_CLOSE, 0, 0);
    }
}

void FormWindow::Forward(void (TForm1::*handler)()) {
    Dispatch([this, handler] { ((*form_).*handler)(); });
}

void FormWindow::Command(int id, int notification) {
    const std::size_t index = static_cast<std::size_t>(id - kFirstControlId);
    if (id < kFirstControlId || index >= controls_.size()) return;
    const Placed& placed = controls_[index];
    const DesignControl& design = *placed.design;
    static const std::pair<const wchar_t*, void (TForm1::*)()> buttons[] = {
        {L"Button1", &TForm1::Button1Click},  {L"Button2", &TForm1::Button2Click},
        {L"Button3", &TForm1::Button3Click},  {L"Button4", &TForm1::Button4Click},
        {L"Button5", &TForm1::Button5Click},  {L"Button6", &TForm1::Button6Click},
        {L"Button7", &TForm1::Button7Click},  {L"Button8", &TForm1::Button8Click},
        {L"Button9", &TForm1::Button9Click},  {L"Button10", &TForm1::Button10Click},
        {L"Button11", &TForm1::Button11Click}};
    if (design.kind == ControlKind::Button && notification == BN_CLICKED) {
        for (const auto& [name, handler] : buttons) {
            if (IsNamed(design, name)) Forward(handler);
        }
        return;
    }
    const auto selected = [&] { return static_cast<int>(::SendMessageW(placed.window, CB_GETCURSEL, 0, 0)); };
    if (design.kind == ControlKind::RadioButton && notification == BN_CLICKED) {
        const bool first = IsNamed(design, L"RadioButton1");
        SetChecked(first ? Control::RadioButton1 : Control::RadioButton2, true);
        Forward(first ? &TForm1::RadioButton1Click : &TForm1::RadioButton2Click);
    } else if (IsNamed(design, L"Label3") && notification == STN_CLICKED) {
        Forward(&TForm1::Label3Click);
    } else if (IsNamed(design, L"ComboBox5") && notification == CBN_EDITCHANGE) {
        Forward(&TForm1::ComboBox5Change);
    } else if (IsNamed(design, L"ComboBox5") && notification == CBN_SELCHANGE) {
        // The box shows the picked item only after this notification: the handler reads it now.
        const int picked = selected();
        if (picked >= 0) SetText(Control::ComboBox5, ItemText(Control::ComboBox5, picked));
        Forward(&TForm1::ComboBox5Change);
    } else if (IsNamed(design, L"DriveComboBox1") && notification == CBN_SELCHANGE) {
        const int index_picked = selected();
        Dispatch([&] { form_->DriveComboBox1Change(index_picked); });
    } else if (IsNamed(design, L"FilterComboBox1") && notification == CBN_SELCHANGE) {
        const int index_picked = selected();
        Dispatch([&] { form_->FilterComboBox1Change(index_picked); });
    } else if (IsNamed(design, L"FileListBox1") && notification == LBN_SELCHANGE) {
        const int row = static_cast<int>(::SendMessageW(placed.window, LB_GETCURSEL, 0, 0));
        Dispatch([&] { form_->FileListBox1Select(row); });
    } else if (IsNamed(design, L"DirectoryListBox1") && notification == LBN_DBLCLK) {
        const int line = static_cast<int>(::SendMessageW(placed.window, LB_GETCURSEL, 0, 0));
        Dispatch([&] { form_->DirectoryListBox1Enter(line); });
    }
}

bool FormWindow::MoveFocus(bool backwards) {
    std::vector<HWND> stops;
    for (const Placed& placed : controls_) {
        if (!TakesFocus(*placed.design) || !::IsWindowEnabled(placed.window)) continue;
        // Of a radio group, only the checked button is a stop.
        if (placed.design->kind == ControlKind::RadioButton &&
            ::SendMessageW(placed.window, BM_GETCHECK, 0, 0) != BST_CHECKED) {
            continue;
        }
        stops.push_back(placed.window);
    }
    if (stops.empty()) return false;
    const HWND focus = ::GetFocus();
    std::size_t at = stops.size();
    for (std::size_t i = 0; i < stops.size(); ++i) {
        if (focus == stops[i] || ::IsChild(stops[i], focus)) at = i;
    }
    std::size_t next = 0;
    if (at == stops.size()) {
        next = backwards ? stops.size() - 1 : 0;
    } else {
        next = backwards ? (at + stops.size() - 1) % stops.size() : (at + 1) % stops.size();
    }
    ::SetFocus(stops[next]);
    // An edit box's whole text is selected when tabbed into, as in a dialog.
    if (::SendMessageW(stops[next], WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) {
        ::SendMessageW(stops[next], EM_SETSEL, 0, -1);
    }
    return true;
}

bool FormWindow::MoveByArrow(HWND focus, WPARAM key) {
    const Placed* first = FindByName(L"RadioButton1");
    const Placed* second = FindByName(L"RadioButton2");
    if (focus != first->window && focus != second->window) return false;
    if (key != VK_UP && key != VK_DOWN && key != VK_LEFT && key != VK_RIGHT) return false;
    const Placed* other = focus == first->window ? second : first;
    ::SetFocus(other->window);
    ::SendMessageW(other->window, BM_CLICK, 0, 0);  // arrows move the check, as in a radio group
    return true;
}

bool FormWindow::PreTranslate(MSG& message) {
    if (message.message != WM_KEYDOWN || (message.hwnd != window_ && !::IsChild(window_, message.hwnd))) return false;
    const bool control = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    if (message.wParam == VK_TAB && !control) return MoveFocus((::GetKeyState(VK_SHIFT) & 0x8000) != 0);
    if (MoveByArrow(message.hwnd, message.wParam)) return true;
    const Placed* folders = FindByName(L"DirectoryListBox1");
    if (message.hwnd == folders->window) {
        if (message.wParam == VK_RETURN) {
            const int line = static_cast<int>(::SendMessageW(folders->window, LB_GETCURSEL, 0, 0));
            Dispatch([&] { form_->DirectoryListBox1Enter(line); });
            return true;
        }
        // The folder label cannot take the focus: its copy is the folder list's Ctrl+C.
        if (control && message.wParam == 'C') {
            Forward(&TForm1::Label3Click);
            return true;
        }
    }
    return false;
}

LRESULT FormWindow::HandleControl(HWND control, UINT message, WPARAM wparam, LPARAM lparam) {
    if (control == tooltip_ && (message == WM_GETTEXT || message == WM_GETTEXTLENGTH) &&
        ::InSendMessageEx(nullptr) != ISMEX_NOSEND && IsMasked(Control::Edit4)) {
        if (message == WM_GETTEXT && wparam > 0 && lparam != 0) reinterpret_cast<wchar_t*>(lparam)[0] = L'\0';
        return 0;
    }
    const LRESULT result = ::DefSubclassProc(control, message, wparam, lparam);
    if (message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP) {
        const Placed* placed = PlacedOf(control);
        if (placed != nullptr && IsNamed(*placed->design, L"CheckBox1")) Forward(&TForm1::CheckBox1MouseUp);
    }
    return result;
}

LRESULT CALLBACK FormWindow::ControlProcedure(HWND control, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                              DWORD_PTR self) {
    if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(control, ControlProcedure, kControlSubclassId);
        return ::DefSubclassProc(control, message, wparam, lparam);
    }
    return reinterpret_cast<FormWindow*>(self)->HandleControl(control, message, wparam, lparam);
}

void FormWindow::Close() {
    if (busy_ > 0) {
        close_pending_ = true;
        return;
    }
    // A failed save is shown, and the window closes all the same: the user must be able to quit.
    if (form_) form_->Run([this] { form_->FormClose(); });
    form_.reset();
    ::DestroyWindow(window_);
}

LRESULT FormWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_COMMAND:
            // A program that sent it (an assistive tool pressing a button) is not held up by a
            // message box or dialog that the command shows.
            if (::InSendMessage()) ::ReplyMessage(0);
            if (lparam != 0) Command(LOWORD(wparam), HIWORD(wparam));
            return 0;
        case WM_MEASUREITEM:
            reinterpret_cast<MEASUREITEMSTRUCT*>(lparam)->itemHeight = static_cast<UINT>(Scale(13));
            return TRUE;
        case WM_DRAWITEM:
            DrawFolderLine(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
            return TRUE;
        case WM_TIMER:
            if (wparam == kClearClipboardTimer) {
                ::KillTimer(window_, kClearClipboardTimer);
                ClearKeyFromClipboard();
            }
            return 0;
        case WM_DPICHANGED:
            ChangeDensity(HIWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
            return 0;
        case WM_CLOSE:
            Close();
            return 0;
        case WM_QUERYENDSESSION:
            return TRUE;
        case WM_ENDSESSION:
            // The session ends and the process with it, perhaps inside a handler's message box: what
            // a close does is done, with nobody to answer a box, and nothing is destroyed under it.
            if (wparam != FALSE && form_ && !unattended_) {
                unattended_ = true;
                form_->Run([this] { form_->FormClose(); });
            }
            return 0;
        case WM_DESTROY:
            window_ = nullptr;
            ::PostQuitMessage(0);
            return 0;
        default:
            return ::DefWindowProcW(window_, message, wparam, lparam);
    }
}

LRESULT CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        self->window_ = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<FormWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr || self->window_ != window) return ::DefWindowProcW(window, message, wparam, lparam);
    return self->Handle(message, wparam, lparam);
}

}  // namespace sorvane
