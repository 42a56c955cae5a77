// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "form/controls.h"

namespace sorvane {

class FolderPanel;

// What a window toolkit does for the form: it draws the controls, reports their events to the form,
// and does this. Changes made through here never come back to the form as events.
class FormFace {
public:
    virtual ~FormFace() = default;

    // A box's text (for a combo box, what its edit field shows).
    virtual std::u16string Text(Control control) const = 0;
    virtual void SetText(Control control, std::u16string_view text) = 0;
    // A list's selected item, -1 for none, and an item's text.
    virtual int ItemIndex(Control control) const = 0;
    virtual void SetItemIndex(Control control, int index) = 0;
    virtual std::u16string ItemText(Control control, int index) const = 0;
    virtual bool Checked(Control control) const = 0;
    virtual void SetChecked(Control control, bool checked) = 0;
    // The length box's number; text typed into it counts, brought into its range.
    virtual int Number(Control control) = 0;
    // Draws a key box in the masking face "Pass", or in the plain face "Tahoma".
    virtual void SetMasked(Control control, bool masked) = 0;
    virtual void SetHint(Control control, std::u16string_view hint) = 0;
    virtual Bounds BoundsOf(Control control) const = 0;
    virtual void SetBounds(Control control, Bounds bounds) = 0;
    // The width of a text in the control's font.
    virtual int TextWidth(Control control, std::u16string_view text) const = 0;

    // The window's outer place and size; a size sets the client area inside the frame.
    virtual Bounds WindowBounds() const = 0;
    virtual void SetWindowBounds(Bounds bounds) = 0;

    // Draws the folder list, the file list and the drive list as the panel holds them.
    virtual void ShowFolderPanel(const FolderPanel& panel) = 0;

    // Modal messages with one OK button: information, and an error that escaped a command.
    virtual void Information(std::u16string_view text) = 0;
    virtual void Error(std::u16string_view text) = 0;
    // The standard open and save dialogs, no filter; nothing when cancelled.
    virtual std::optional<std::u16string> OpenFileName() = 0;
    virtual std::optional<std::u16string> SaveFileName() = 0;

    // Puts a key on the clipboard marked as a secret (history managers skip it), to be cleared
    // after the delay while it is still there; or a plain text (a name).
    virtual void CopyKey(std::u16string_view key) = 0;
    virtual void CopyText(std::u16string_view text) = 0;
    // Seconds from copying a key to clearing it; 0 or less never clears.
    virtual void SetClipboardClearDelay(int seconds) = 0;
    // Clears the clipboard if it still holds the key copied last and a delay is set.
    virtual void ClearKeyFromClipboard() = 0;

    // Releases the font files registered for the window at its start.
    virtual void ReleaseFonts() = 0;
};

}  // namespace sorvane
