// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "form/form.h"
#include "form/form_face.h"
#include "ui_windows/design.h"
#include "ui_windows/fonts.h"
#include "ui_windows/secret_edit.h"

namespace sorvane {

// The Win32 face of the one window: it creates every control at its place with its text, forwards
// each event to the form's handler, and does for the form what FormFace says. Places are kept at 96
// pixels per inch and drawn at the window's monitor's density.
class FormWindow final : public FormFace {
public:
    // program_directory: where "sorvane.ini" and the font files are, ending with a separator.
    FormWindow(HINSTANCE instance, std::u16string program_directory);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    HWND handle() const { return window_; }
    void Show(int show_command);
    // Handles a message of the loop meant for the window's keyboard navigation; true when it did.
    bool PreTranslate(MSG& message);

    // FormFace.
    std::u16string Text(Control control) const override;
    void SetText(Control control, std::u16string_view text) override;
    int ItemIndex(Control control) const override;
    void SetItemIndex(Control control, int index) override;
    std::u16string ItemText(Control control, int index) const override;
    bool Checked(Control control) const override;
    void SetChecked(Control control, bool checked) override;
    int Number(Control control) override;
    void SetMasked(Control control, bool masked) override;
    void SetHint(Control control, std::u16string_view hint) override;
    Bounds BoundsOf(Control control) const override;
    void SetBounds(Control control, Bounds bounds) override;
    int TextWidth(Control control, std::u16string_view text) const override;
    Bounds WindowBounds() const override;
    void SetWindowBounds(Bounds bounds) override;
    void ShowFolderPanel(const FolderPanel& panel) override;
    void Information(std::u16string_view text) override;
    void Error(std::u16string_view text) override;
    std::optional<std::u16string> OpenFileName() override;
    std::optional<std::u16string> SaveFileName() override;
    void CopyKey(std::u16string_view key) override;
    void CopyText(std::u16string_view text) override;
    void SetClipboardClearDelay(int seconds) override;
    void ClearKeyFromClipboard() override;
    void ReleaseFonts() override;

private:
    static constexpr UINT_PTR kClearClipboardTimer = 1;
    static constexpr UINT_PTR kControlSubclassId = 0x464F;  // any number unique on the control

    // One created control: its window, its design, its place now (96 pixels per inch).
    struct Placed {
        HWND window = nullptr;
        const DesignControl* design = nullptr;
        Bounds bounds;
        std::u16string hint;
        std::unique_ptr<SecretEdit> secret;  // for a key box or the master field
    };

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    static LRESULT CALLBACK ControlProcedure(HWND control, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                             DWORD_PTR self);
    LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT HandleControl(HWND control, UINT message, WPARAM wparam, LPARAM lparam);
    void CreateControls();
    void CreateControl(std::size_t index);
    void AddHint(Placed& placed);
    void Command(int id, int notification);
    // FormClose, then the window goes; once the running handler is done if one runs.
    void Close();
    // Runs work of the form (a handler); an error that escapes it is shown.
    void Dispatch(const std::function<void()>& work);
    void SetFontOf(const Placed& placed, HFONT font);
    bool IsMasked(Control control) const;
    void ChangeDensity(UINT dpi, const RECT& suggested);
    void ApplyFonts();
    void PlaceControl(const Placed& placed);
    void DrawFolderLine(const DRAWITEMSTRUCT& item);
    // Moves the focus along the tab order; true when the key was a tab.
    bool MoveFocus(bool backwards);
    // Runs a form handler; an error that escapes it is shown.
    void Forward(void (TForm1::*handler)());
    bool MoveByArrow(HWND focus, WPARAM key);

    int TextWidthIn(HWND control, std::u16string_view text) const;
    int Scale(int design) const;
    int Unscale(int pixels) const;
    Placed& Find(Control control);
    const Placed& Find(Control control) const;
    const Placed* FindByName(const wchar_t* name) const;
    // The control of ours that is this window, or nothing.
    const Placed* PlacedOf(HWND window) const;

    HINSTANCE instance_;
    std::u16string program_directory_;
    PrivateFontFile pass_font_file_;
    PrivateFontFile tahoma_font_file_;
    HWND window_ = nullptr;
    HWND tooltip_ = nullptr;
    UINT dpi_ = 96;
    HFONT plain_font_ = nullptr;
    HFONT mask_font_ = nullptr;
    std::vector<Placed> controls_;
    int last_number_ = kLengthMinimum;  // the length box's last good number
    HWND spin_arrows_ = nullptr;
    // Set at the session's end: nobody is there to answer a message box.
    bool unattended_ = false;
    int busy_ = 0;  // handlers running (one inside another's message box, say)
    bool close_pending_ = false;
    int clear_delay_seconds_ = 0;
    std::optional<std::uint32_t> copied_key_;  // the clipboard's sequence number after our key went on it
    unsigned shown_lines_ = ~0U;
    unsigned shown_files_ = ~0U;
    std::unique_ptr<TForm1> form_;
    const FolderPanel* panel_ = nullptr;
};

}  // namespace sorvane
