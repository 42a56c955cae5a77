// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>

#include "form/controls.h"

namespace sorvane::test_support {

// A running sorvane.exe, driven from another process as a user's tools and assistive technology
// see it: controls found by their design names, read and worked through window messages.
class RemoteWindow {
public:
    // Starts the program in the working folder and waits for its window; throws when it does not come.
    RemoteWindow(const std::filesystem::path& program, const std::filesystem::path& working_folder);
    // The shown window of a sorvane.exe running already; throws when there is none.
    RemoteWindow();
    ~RemoteWindow();
    RemoteWindow(const RemoteWindow&) = delete;
    RemoteWindow& operator=(const RemoteWindow&) = delete;

    HWND window() const { return window_; }
    HWND Control(const wchar_t* name) const;

    // What another process gets for the control's text (WM_GETTEXT).
    std::u16string Text(const wchar_t* name) const;
    std::u16string Caption() const;
    // Replaces a box's text, as a paste would (no typing events).
    void SetText(const wchar_t* name, std::u16string_view text) const;
    // Types the text into a box, character by character.
    void Type(const wchar_t* name, std::u16string_view text) const;
    // Clicks a button, radio button or check box, and returns at once (a message box may follow).
    void Click(const wchar_t* name) const;
    // A label's click.
    void ClickLabel(const wchar_t* name) const;
    bool Checked(const wchar_t* name) const;
    // Picks an item of a list or drop-down list as the user does.
    void Pick(const wchar_t* name, int index) const;
    // Opens a folder list's line (a double click).
    void EnterLine(int index) const;
    int Count(const wchar_t* name) const;
    std::u16string ItemText(const wchar_t* name, int index) const;
    int Selected(const wchar_t* name) const;

    // A control's place within the window's client area, in pixels; a drop-down's height as shown.
    Bounds BoundsOf(const wchar_t* name) const;
    // The window's outer place on the screen and client size.
    RECT Outer() const;
    SIZE Client() const;

    // The design name of the control that has the keyboard's focus; empty for none of ours.
    std::wstring FocusedControl() const;
    // Presses a key in the focused control, as the keyboard does (through the window's message loop).
    void PressKey(WPARAM key) const;
    // Whether the program still runs.
    bool Running() const;

    // A control's place on the screen.
    RECT ScreenPlace(const wchar_t* name) const;

    // Waits for the program's message box, gives its text and presses OK; nothing if none came.
    std::optional<std::u16string> TakeMessage(DWORD wait_milliseconds = 5000) const;
    // Waits for the program's open or save dialog and answers it with the file's path, or cancels it
    // without one; false if no dialog came.
    bool AnswerFileDialog(const std::optional<std::filesystem::path>& file, DWORD wait_milliseconds = 10000) const;
    // Waits until every message sent so far has been handled.
    void Settle() const;

    // Closes the window as its close button does and waits for the program to end; its exit code.
    DWORD Close();

private:
    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};

// The clipboard's text, and whether it carries the marks of a secret.
std::u16string ClipboardText();
bool ClipboardMarkedSecret();

}  // namespace sorvane::test_support
