// SPDX-License-Identifier: GPL-3.0-or-later
// The window and its controls: made at their places, with their fonts, at the screen's density.
#include "ui_windows/form_window.h"

#include <commctrl.h>

#include <utility>

#include "folders/shipped_files.h"
#include "ui_windows/window_text.h"

namespace sorvane {
namespace {

constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kWindowExStyle = WS_EX_CONTROLPARENT;
constexpr int kDropDownHeight = 200;  // how far a combo box's list drops, at 96 pixels per inch

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = procedure;
    window_class.hInstance = instance;
    window_class.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(1));
    window_class.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    window_class.lpszClassName = kWindowClassName;
    ::RegisterClassExW(&window_class);
}

struct ClassAndStyle {
    const wchar_t* window_class;
    DWORD style;
    DWORD ex_style;
};

ClassAndStyle ClassOf(const DesignControl& design) {
    constexpr DWORD child = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    switch (design.kind) {
        case ControlKind::Label:
            return {WC_STATICW, child | SS_LEFT | SS_NOPREFIX, 0};
        case ControlKind::FolderLabel:
            return {WC_STATICW, child | SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY, 0};
        case ControlKind::Button:
            return {WC_BUTTONW, child | WS_TABSTOP | BS_PUSHBUTTON, 0};
        case ControlKind::Edit:
        case ControlKind::SecretEdit:
        case ControlKind::SpinEdit:
            return {WC_EDITW,
                    child | WS_TABSTOP | ES_AUTOHSCROLL | (design.kind == ControlKind::SpinEdit ? ES_NUMBER : 0),
                    WS_EX_CLIENTEDGE};
        case ControlKind::RadioButton:
            // Checked by the window itself: the system's own grouping follows the stacking order,
            // which here is not the tab order.
            return {WC_BUTTONW, child | WS_TABSTOP | BS_RADIOBUTTON, 0};
        case ControlKind::CheckBox:
            return {WC_BUTTONW, child | WS_TABSTOP | BS_AUTOCHECKBOX, 0};
        case ControlKind::ComboBox:
            return {WC_COMBOBOXW, child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0};
        case ControlKind::PickList:
            return {WC_COMBOBOXW, child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0};
        case ControlKind::FileList:
            return {WC_LISTBOXW, child | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE};
        case ControlKind::DirectoryList:
            return {WC_LISTBOXW,
                    child | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWFIXED |
                        LBS_HASSTRINGS,
                    WS_EX_CLIENTEDGE};
        case ControlKind::GroupBox:
            return {WC_BUTTONW, child | BS_GROUPBOX, 0};
    }
    return {WC_STATICW, child, 0};
}

}  // namespace

FormWindow::FormWindow(HINSTANCE instance, std::u16string program_directory)
    : instance_(instance),
      program_directory_(std::move(program_directory)),
      // Before any control exists, so that no text is laid out in a stand-in face.
      pass_font_file_(ShippedFilePath(program_directory_, u"pass.ttf")),
      tahoma_font_file_(ShippedFilePath(program_directory_, u"tahoma.ttf")) {
    RegisterWindowClass(instance_, Procedure);
    window_ = ::CreateWindowExW(kWindowExStyle, kWindowClassName, L"Sorvane 2.2", kWindowStyle, 0, 0, 0, 0, nullptr,
                                nullptr, instance_, this);
    if (window_ == nullptr) return;
    dpi_ = ::GetDpiForWindow(window_);
    plain_font_ = CreateWindowFont(kPlainFace, dpi_);
    mask_font_ = CreateWindowFont(kMaskFace, dpi_);
    SetWindowBounds({0, 0, kDesignClientWidth + kDesignFrameWidth, kDesignClientHeight + kDesignFrameHeight});
    CreateControls();
    form_ = std::make_unique<TForm1>(*this, program_directory_);
    form_->Run([this] { form_->FormCreate(); });
    // A stored place off every screen (a monitor unplugged, a damaged settings file) comes back.
    RECT place{};
    ::GetWindowRect(window_, &place);
    if (::MonitorFromRect(&place, MONITOR_DEFAULTTONULL) == nullptr) {
        ::SetWindowPos(window_, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

FormWindow::~FormWindow() {
    if (window_ != nullptr) ::DestroyWindow(window_);
    if (plain_font_ != nullptr) ::DeleteObject(plain_font_);
    if (mask_font_ != nullptr) ::DeleteObject(mask_font_);
}

void FormWindow::Show(int show_command) {
    ::ShowWindow(window_, show_command);
    ::UpdateWindow(window_);
    for (const Placed& placed : controls_) {
        if (TakesFocus(*placed.design)) {
            ::SetFocus(placed.window);
            break;
        }
    }
}

void FormWindow::CreateControls() {
    const std::vector<DesignControl>& design = WindowDesign();
    controls_.resize(design.size());
    for (std::size_t i = 0; i < design.size(); ++i) {
        controls_[i].design = &design[i];
        controls_[i].bounds = design[i].bounds;
        controls_[i].hint = std::u16string(design[i].hint);
    }
    // Made last to first: each new control goes under the ones made before, so that a control later in
    // the design lies above an earlier one (the folder list above the file list, the group box's
    // controls above the group box). The tab order is the design's, kept apart in MoveFocus.
    for (std::size_t i = design.size(); i-- > 0;) CreateControl(i);
    tooltip_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                                 instance_, nullptr);
    ::SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, Scale(400));
    // The master field's hint may be its decoded master key: kept from others while it is masked.
    ::SetWindowSubclass(tooltip_, ControlProcedure, kControlSubclassId, reinterpret_cast<DWORD_PTR>(this));
    for (Placed& placed : controls_) {
        if (!placed.hint.empty() || IsNamed(*placed.design, L"Edit4")) AddHint(placed);
    }
    ::SendMessageW(tooltip_, WM_SETFONT, reinterpret_cast<WPARAM>(plain_font_), FALSE);
    // Labels are as wide as their texts in the window's face.
    for (Placed& placed : controls_) {
        if (placed.design->kind != ControlKind::Label) continue;
        placed.bounds.width = TextWidthIn(placed.window, placed.design->text) + 2;
        PlaceControl(placed);
    }
}

void FormWindow::CreateControl(std::size_t index) {
    Placed& placed = controls_[index];
    const DesignControl& design = *placed.design;
    const ClassAndStyle kind = ClassOf(design);
    const std::u16string text(design.text);
    const Bounds& b = placed.bounds;
    const bool drops = design.kind == ControlKind::ComboBox || design.kind == ControlKind::PickList;
    // Made at its place and given its font at once: every later change costs Wine a round trip.
    placed.window = ::CreateWindowExW(
        kind.ex_style, kind.window_class, reinterpret_cast<const wchar_t*>(text.c_str()), kind.style, Scale(b.left),
        Scale(b.top), Scale(b.width), Scale(drops ? b.height + kDropDownHeight : b.height), window_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + index)), instance_, nullptr);
    ::SendMessageW(placed.window, WM_SETFONT, reinterpret_cast<WPARAM>(plain_font_), FALSE);
    switch (design.kind) {
        case ControlKind::SecretEdit:
            // Keys and master key paths of any length.
            ::SendMessageW(placed.window, EM_SETLIMITTEXT, 0, 0);
            // A clipboard that cannot be opened is reported, never thrown through the system's frames.
            placed.secret = std::make_unique<SecretEdit>(
                placed.window, [this](std::u16string_view key) { Dispatch([this, key] { CopyKey(key); }); });
            break;
        case ControlKind::SpinEdit:
            spin_arrows_ = ::CreateWindowExW(
                0, UPDOWN_CLASSW, nullptr,
                WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, 0, 0, 0,
                window_, nullptr, instance_, nullptr);
            ::SendMessageW(spin_arrows_, UDM_SETRANGE32, kLengthMinimum, kLengthMaximum);
            Number(Control::SpinEdit1);  // the design's number becomes the one to fall back on
            break;
        case ControlKind::ComboBox:
        case ControlKind::PickList:
            for (std::u16string_view entry : design.items) {
                SendText(placed.window, CB_ADDSTRING, entry);
            }
            if (design.kind == ControlKind::ComboBox) {
                SendText(placed.window, WM_SETTEXT, design.text);
            } else if (!design.items.empty()) {
                ::SendMessageW(placed.window, CB_SETCURSEL, 0, 0);
            }
            break;
        case ControlKind::RadioButton:
            if (IsNamed(design, L"RadioButton1")) ::SendMessageW(placed.window, BM_SETCHECK, BST_CHECKED, 0);
            break;
        case ControlKind::CheckBox:
            // CheckBox1's handler runs on a mouse button's release.
            ::SetWindowSubclass(placed.window, ControlProcedure, kControlSubclassId, reinterpret_cast<DWORD_PTR>(this));
            break;
        default:
            break;
    }
    PlaceControl(placed);
}

void FormWindow::AddHint(Placed& placed) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(placed.window);
    tool.lpszText = const_cast<wchar_t*>(reinterpret_cast<const wchar_t*>(placed.hint.c_str()));
    ::SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void FormWindow::PlaceControl(const Placed& placed) {
    const Bounds& b = placed.bounds;
    const ControlKind kind = placed.design->kind;
    const bool drops = kind == ControlKind::ComboBox || kind == ControlKind::PickList;
    ::MoveWindow(placed.window, Scale(b.left), Scale(b.top), Scale(b.width),
                 drops ? Scale(b.height + kDropDownHeight) : Scale(b.height), TRUE);
    if (drops) {
        // The box itself as high as designed: its edit field is the rest once the frame is counted.
        ::SendMessageW(placed.window, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), std::max(1, Scale(b.height) - 6));
    }
    if (kind == ControlKind::FileList || kind == ControlKind::DirectoryList) {
        ::SendMessageW(placed.window, LB_SETITEMHEIGHT, 0, Scale(13));
    }
    if (kind == ControlKind::SpinEdit && spin_arrows_ != nullptr) {
        // The arrows take their width from the box's right end.
        ::SendMessageW(spin_arrows_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(placed.window), 0);
    }
}

void FormWindow::ApplyFonts() {
    for (const Placed& placed : controls_) {
        SetFontOf(placed, placed.secret && placed.secret->masked() ? mask_font_ : plain_font_);
    }
    ::SendMessageW(tooltip_, WM_SETFONT, reinterpret_cast<WPARAM>(plain_font_), TRUE);
}

void FormWindow::ChangeDensity(UINT dpi, const RECT& suggested) {
    dpi_ = dpi;
    const HFONT old_plain = plain_font_;
    const HFONT old_mask = mask_font_;
    plain_font_ = CreateWindowFont(kPlainFace, dpi_);
    mask_font_ = CreateWindowFont(kMaskFace, dpi_);
    ApplyFonts();
    ::DeleteObject(old_plain);
    ::DeleteObject(old_mask);
    for (const Placed& placed : controls_) PlaceControl(placed);
    ::SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, Scale(400));
    ::SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                   suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::SetFontOf(const Placed& placed, HFONT font) {
    if (placed.secret) {
        placed.secret->SetFont(font);
    } else {
        ::SendMessageW(placed.window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
}

bool FormWindow::IsMasked(Control control) const {
    const Placed& placed = Find(control);
    return placed.secret && placed.secret->masked();
}

int FormWindow::Scale(int design) const { return ::MulDiv(design, static_cast<int>(dpi_), 96); }
int FormWindow::Unscale(int pixels) const { return ::MulDiv(pixels, 96, static_cast<int>(dpi_)); }

const FormWindow::Placed* FormWindow::FindByName(const wchar_t* name) const {
    for (const Placed& placed : controls_) {
        if (IsNamed(*placed.design, name)) return &placed;
    }
    return nullptr;
}

const FormWindow::Placed* FormWindow::PlacedOf(HWND window) const {
    const int index = ::GetDlgCtrlID(window) - kFirstControlId;
    if (index < 0 || static_cast<std::size_t>(index) >= controls_.size()) return nullptr;
    const Placed& placed = controls_[static_cast<std::size_t>(index)];
    return placed.window == window ? &placed : nullptr;
}

const FormWindow::Placed& FormWindow::Find(Control control) const { return *FindByName(DesignName(control)); }
FormWindow::Placed& FormWindow::Find(Control control) {
    return const_cast<Placed&>(*static_cast<const FormWindow*>(this)->FindByName(DesignName(control)));
}

}  // namespace sorvane
