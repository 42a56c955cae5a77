// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace sorvane {

// An edit box for a key or the master field. While masked, its text stays in this process: a
// WM_GETTEXT (or its length, a line, the selection's or a character's place) sent from another
// thread gets nothing; a copy or cut is done only for the user's own keys or menu; another program
// cannot give it a readable font; the input method is off; and accessibility clients see a password
// field without a value. The system's own copy of the window text, which any process may read
// without asking the box, never holds what it shows. What is copied or cut out of it goes through
// copy_key (onto the clipboard marked as a secret), never as plain text.
class SecretEdit {
public:
    SecretEdit(HWND box, std::function<void(std::u16string_view)> copy_key);
    ~SecretEdit();
    SecretEdit(const SecretEdit&) = delete;
    SecretEdit& operator=(const SecretEdit&) = delete;

    void SetMasked(bool masked);
    bool masked() const { return masked_; }
    // Draws the box in the font (the only way its font changes while it is masked).
    void SetFont(HFONT font);
    // The box's text, for this program's own use (its handlers may run inside another thread's
    // message, such as an assistive tool pressing a button).
    std::u16string Text() const;

private:
    static LRESULT CALLBACK Procedure(HWND box, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                      DWORD_PTR self);
    LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
    std::u16string Selection() const;
    void AnnounceAsPassword(bool password);

    HWND box_;
    std::function<void(std::u16string_view)> copy_key_;
    bool masked_ = false;
    bool announced_ = false;         // what accessibility clients were last told
    mutable bool own_read_ = false;  // set while this program reads its own text
    bool own_font_ = false;          // set while this program sets the font
    bool user_copy_ = false;         // set while the box handles the user's own keys or menu
};

}  // namespace sorvane
