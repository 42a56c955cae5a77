// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "form/folder_panel.h"
#include "form/form_face.h"

namespace sorvane::test_support {

// A face without a toolkit: each control is a record that starts in its design state, every message
// is kept, the dialogs answer what a test set, and the clipboard is a text with its mark.
class FakeFace final : public FormFace {
public:
    // One control's state, covering all kinds of control, though each control uses only some of
    // the fields.
    struct Record {
        std::u16string text;
        std::vector<std::u16string> items;
        // -1 means no item chosen; SetItemIndex can also store an index past the items.
        int index = -1;
        bool checked = false;
        bool masked = false;
        std::u16string hint;
        Bounds bounds;
    };

    FakeFace();

    // Uses map::at, so a control the constructor did not set up throws std::out_of_range instead
    // of being added silently.
    Record& operator[](Control control) { return controls_.at(control); }
    const Record& operator[](Control control) const { return controls_.at(control); }

    // FormFace.
    std::u16string Text(Control control) const override { return (*this)[control].text; }
    void SetText(Control control, std::u16string_view text) override { (*this)[control].text = text; }
    int ItemIndex(Control control) const override { return (*this)[control].index; }
    void SetItemIndex(Control control, int index) override;
    std::u16string ItemText(Control control, int index) const override;
    bool Checked(Control control) const override { return (*this)[control].checked; }
    void SetChecked(Control control, bool checked) override { (*this)[control].checked = checked; }
    int Number(Control control) override;
    void SetMasked(Control control, bool masked) override { (*this)[control].masked = masked; }
    void SetHint(Control control, std::u16string_view hint) override { (*this)[control].hint = hint; }
    Bounds BoundsOf(Control control) const override { return (*this)[control].bounds; }
    void SetBounds(Control control, Bounds bounds) override { (*this)[control].bounds = bounds; }
    // Every character is 6 pixels wide.
    int TextWidth(Control, std::u16string_view text) const override { return 6 * static_cast<int>(text.size()); }
    Bounds WindowBounds() const override { return window; }
    void SetWindowBounds(Bounds bounds) override { window = bounds; }
    void ShowFolderPanel(const FolderPanel& panel) override;
    void Information(std::u16string_view text) override { informations.emplace_back(text); }
    void Error(std::u16string_view text) override { errors.emplace_back(text); }
    // std::exchange hands out the answer a test queued and resets it to nullopt. Each queued
    // answer serves one dialog, and the next dialog gets nullopt.
    std::optional<std::u16string> OpenFileName() override { return std::exchange(next_open, std::nullopt); }
    std::optional<std::u16string> SaveFileName() override { return std::exchange(next_save, std::nullopt); }
    void CopyKey(std::u16string_view key) override;
    void CopyText(std::u16string_view text) override;
    void SetClipboardClearDelay(int seconds) override { clear_delay = seconds; }
    void ClearKeyFromClipboard() override;
    void ReleaseFonts() override { fonts_released = true; }

    // Starts at these values and changes only through SetWindowBounds.
    Bounds window{0, 0, 524, 490};
    // informations and errors keep every message in order. Tests compare them whole, check their
    // size, or clear them between cases.
    std::vector<std::u16string> informations;
    std::vector<std::u16string> errors;
    std::optional<std::u16string> next_open;
    std::optional<std::u16string> next_save;
    std::u16string clipboard;
    // True after CopyKey, false after CopyText.
    bool clipboard_secret = false;
    // Stays 0 until SetClipboardClearDelay; at 0, ClearKeyFromClipboard never clears.
    int clear_delay = 0;
    bool fonts_released = false;
    // What the folder panel drew last.
    std::vector<std::u16string> folder_lines;  // each indented by two blanks a step
    // -1 until ShowFolderPanel copies the panel's current line; the same holds for selected_file
    // and drive_shown below.
    int current_folder_line = -1;
    std::vector<std::u16string> files;
    int selected_file = -1;
    std::vector<std::u16string> drives;
    int drive_shown = -1;

private:
    // Filled once by the constructor; operator[] never adds entries.
    std::map<Control, Record> controls_;
};

}  // namespace sorvane::test_support
