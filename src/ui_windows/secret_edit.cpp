// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_windows/secret_edit.h"

#include <commctrl.h>
#include <imm.h>
#include <initguid.h>
#include <oleacc.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "ui_windows/system_library.h"
#include "ui_windows/window_text.h"

namespace sorvane {
namespace {

// UI Automation's IsPassword property, for annotating a window through IAccPropServices.
DEFINE_GUID(kIsPasswordProperty, 0xe8482eb1, 0x687c, 0x497b, 0xbe, 0xbc, 0x03, 0xbe, 0x53, 0xec, 0x14, 0x54);

constexpr UINT_PTR kSubclassId = 0x5345;  // any number unique on the box
// Tells the accessibility clients once the window runs: loading COM for it would hold up the start.
constexpr UINT kAnnounce = WM_APP + 0x5345;

// Whether the message came from another thread (another process, or a hook's helper thread), sent
// or notified.
bool SentFromElsewhere() { return ::InSendMessageEx(nullptr) != ISMEX_NOSEND; }

// The system's copy of the window text (what GetWindowText gives other processes) stays empty.
void ForgetSystemCopy(HWND box) { ::DefWindowProcW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"")); }

// Sets the flag while it lives.
class Raised {
public:
    explicit Raised(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~Raised() { flag_ = before_; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& flag_;
    bool before_;
};

// Messages that tell another program about a masked box's text: its length, the selection's or a
// character's place, its buffer.
bool Measures(UINT message) {
    return message == WM_GETTEXTLENGTH || message == EM_LINELENGTH || message == EM_GETSEL ||
           message == EM_POSFROMCHAR || message == EM_CHARFROMPOS || message == EM_GETHANDLE;
}

}  // namespace

SecretEdit::SecretEdit(HWND box, std::function<void(std::u16string_view)> copy_key)
    : box_(box), copy_key_(std::move(copy_key)) {
    ::SetWindowSubclass(box_, Procedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    ForgetSystemCopy(box_);
}

SecretEdit::~SecretEdit() {
    if (::IsWindow(box_)) ::RemoveWindowSubclass(box_, Procedure, kSubclassId);
}

void SecretEdit::SetMasked(bool masked) {
    if (masked == masked_) return;
    masked_ = masked;  // the text is kept from other processes from now on
    // No input method learns the keys, as for a password box.
    ::ImmAssociateContextEx(box_, nullptr, masked ? 0 : IACE_DEFAULT);
    ::PostMessageW(box_, kAnnounce, 0, 0);
    // Clients that cache the value learn that it changed.
    ::NotifyWinEvent(EVENT_OBJECT_STATECHANGE, box_, OBJID_CLIENT, CHILDID_SELF);
}

void SecretEdit::AnnounceAsPassword(bool password) {
    using CreateInstance = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
    static const auto create = SystemFunction<CreateInstance>(L"ole32.dll", "CoCreateInstance");
    IAccPropServices* services = nullptr;
    if (!EnterComApartment() || create == nullptr ||
        FAILED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                      reinterpret_cast<void**>(&services)))) {
        return;  // no annotation service: the text itself still stays in this process
    }
    if (password) {
        VARIANT yes;
        std::memset(&yes, 0, sizeof yes);
        yes.vt = VT_BOOL;
        yes.boolVal = VARIANT_TRUE;
        services->SetHwndProp(box_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kIsPasswordProperty, yes);
        services->SetHwndPropStr(box_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_VALUE, L"");
    } else {
        MSAAPROPID properties[] = {kIsPasswordProperty, PROPID_ACC_VALUE};
        services->ClearHwndProps(box_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, properties, 2);
    }
    services->Release();
}

void SecretEdit::SetFont(HFONT font) {
    const Raised own(own_font_);
    ::SendMessageW(box_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

std::u16string SecretEdit::Text() const {
    const Raised own(own_read_);
    return ReadWindowText(box_);
}

std::u16string SecretEdit::Selection() const {
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(box_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    std::u16string text = Text();
    std::u16string selection = start < end && start < text.size() ? text.substr(start, end - start) : std::u16string();
    ::SecureZeroMemory(text.data(), text.size() * sizeof(char16_t));
    return selection;
}

LRESULT SecretEdit::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
    const bool guarded = masked_ && !own_read_ && SentFromElsewhere();
    if (guarded && Measures(message)) return 0;
    switch (message) {
        case WM_GETTEXT:
        case EM_GETLINE:
            if (guarded) {
                if (wparam > 0 && lparam != 0 && message == WM_GETTEXT) reinterpret_cast<wchar_t*>(lparam)[0] = L'\0';
                return 0;
            }
            break;
        case WM_SETFONT:
            if (masked_ && !own_font_) return 0;  // another program's readable font
            break;
        case WM_KEYDOWN:
        case WM_CHAR:
        case WM_CONTEXTMENU: {
            // The user's Ctrl+C, Ctrl+X, Ctrl+Insert, Shift+Delete and the box's menu: their copy and
            // cut. A key posted by another program leaves the keyboard's state as it is.
            const bool held = ::GetKeyState(VK_CONTROL) < 0 || (message == WM_KEYDOWN && ::GetKeyState(VK_SHIFT) < 0);
            if (!SentFromElsewhere() && (message == WM_CONTEXTMENU || held)) {
                const Raised user(user_copy_);
                return ::DefSubclassProc(box_, message, wparam, lparam);
            }
            break;
        }
        case kAnnounce:
            if (announced_ != masked_) AnnounceAsPassword(masked_);
            announced_ = masked_;
            return 0;
        case WM_DESTROY:
            if (announced_) AnnounceAsPassword(false);  // annotations outlive their window otherwise
            break;
        case WM_SETTEXT: {
            const LRESULT result = ::DefSubclassProc(box_, message, wparam, lparam);
            ForgetSystemCopy(box_);
            return result;
        }
        case WM_COPY:
        case WM_CUT: {
            if (masked_ && !user_copy_) return 0;  // sent or posted by another program
            std::u16string selection = Selection();
            if (selection.empty()) return 0;
            copy_key_(selection);
            ::SecureZeroMemory(selection.data(), selection.size() * sizeof(char16_t));
            if (message == WM_CUT && (::GetWindowLongW(box_, GWL_STYLE) & ES_READONLY) == 0)
                ::SendMessageW(box_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L""));
            return 0;
        }
        default:
            break;
    }
    return ::DefSubclassProc(box_, message, wparam, lparam);
}

LRESULT CALLBACK SecretEdit::Procedure(HWND box, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR self) {
    if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(box, Procedure, kSubclassId);
        return ::DefSubclassProc(box, message, wparam, lparam);
    }
    return reinterpret_cast<SecretEdit*>(self)->Handle(message, wparam, lparam);
}

}  // namespace sorvane
