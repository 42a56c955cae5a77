// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/fake_face.h"

#include <algorithm>
#include <stdexcept>

namespace sorvane::test_support {

// Builds every control's record in its design state. Text is set on each. Bounds are set for the
// controls whose layout the tests measure, and item lists for the combo boxes.
FakeFace::FakeFace() {
    const std::u16string nothing = u"Ничего";
    // Neither builder sets index, so each combo box starts with its text shown but index -1, no
    // item chosen.
    const auto box = [](std::u16string text, Bounds bounds = {}) {
        Record record;
        record.text = std::move(text);
        record.bounds = bounds;
        return record;
    };
    const auto list = [](std::u16string text, std::vector<std::u16string> items) {
        Record record;
        record.text = std::move(text);
        record.items = std::move(items);
        return record;
    };
    controls_ = {
        {Control::Label3, box(u"", {2, 316, 115, 13})},
        {Control::Edit1, box(u"123")},
        {Control::Edit2, box(u"123")},
        {Control::Edit3, box(u"Temp.key")},
        {Control::Edit4, box(u"")},
        {Control::RadioButton1, box(u"")},
        {Control::RadioButton2, box(u"")},
        {Control::FileListBox1, box(u"", {128, 330, 120, 60})},
        {Control::DirectoryListBox1, box(u"", {2, 330, 120, 60})},
        {Control::DriveComboBox1, box(u"", {1, 298, 120, 19})},
        {Control::FilterComboBox1, box(u"", {135, 439, 113, 21})},
        {Control::Button3, box(u"", {119, 298, 130, 19})},
        {Control::SpinEdit1, box(u"7")},
        {Control::ComboBox1, list(u"Английские", {nothing, u"Английские", u"Заглавные", u"Строчные"})},
        {Control::ComboBox2, list(nothing, {nothing, u"Русские", u"Заглавные", u"Строчные"})},
        {Control::ComboBox3, list(u"Цифры", {nothing, u"Цифры", u"Знаки", u"Циф.+Знаки"})},
        {Control::ComboBox4, list(u"Файл", {u"Файл", u"Директория"})},
        {Control::ComboBox5, list(u"Развернуть окно", {u"Сжать окно", u"Развернуть окно"})},
        {Control::CheckBox1, box(u"")},
        {Control::CheckBox2, box(u"")},
    };
    // After the map is filled, RadioButton1 alone is marked checked.
    controls_[Control::RadioButton1].checked = true;
}

// The index is stored even when it names no item. The text follows only for a valid index: index 1
// on ComboBox4 sets the text to "Директория", while index 9 leaves the text as it was.
void FakeFace::SetItemIndex(Control control, int index) {
    Record& record = (*this)[control];
    record.index = index;
    if (index >= 0 && static_cast<std::size_t>(index) < record.items.size())
        record.text = record.items[static_cast<std::size_t>(index)];
}

// An index outside the item list gives an empty string instead of throwing.
std::u16string FakeFace::ItemText(Control control, int index) const {
    const Record& record = (*this)[control];
    return index >= 0 && static_cast<std::size_t>(index) < record.items.size()
               ? record.items[static_cast<std::size_t>(index)]
               : std::u16string();
}

int FakeFace::Number(Control control) {
    // As a spin box of 1..255 reads typed text: a number brought into range, anything else the minimum.
    Record& record = (*this)[control];
    // Starts at 1, so text that std::stoll cannot parse leaves the minimum. std::stoll reads a
    // leading number, so "12abc" gives 12.
    long long number = 1;
    try {
        number = std::stoll(std::string(record.text.begin(), record.text.end()));
    } catch (const std::exception&) {
    }
    // Clamping gives "300" → 255 and "0" → 1. The result is written back to the text, as a spin
    // box shows its corrected value.
    number = std::clamp<long long>(number, 1, 255);
    const std::string shown = std::to_string(number);
    record.text.assign(shown.begin(), shown.end());
    return static_cast<int>(number);
}

void FakeFace::ShowFolderPanel(const FolderPanel& panel) {
    folder_lines.clear();
    // Each line is indented two blanks per depth: a line at depth 3 named "keys" becomes six
    // blanks followed by "keys".
    for (const FolderLine& line : panel.Lines())
        folder_lines.push_back(std::u16string(static_cast<std::size_t>(line.depth) * 2, u' ') + line.name);
    current_folder_line = panel.CurrentLine();
    files.clear();
    for (const FolderEntry& entry : panel.Files()) files.push_back(entry.shown);
    selected_file = panel.SelectedFile();
    drives = panel.Drives();
    drive_shown = panel.DriveShown();
}

// Marks the clipboard as holding a key, the only content ClearKeyFromClipboard will remove.
void FakeFace::CopyKey(std::u16string_view key) {
    clipboard = key;
    clipboard_secret = true;
}

// Clears the mark, so text copied this way survives a later ClearKeyFromClipboard.
void FakeFace::CopyText(std::u16string_view text) {
    clipboard = text;
    clipboard_secret = false;
}

// The clipboard is emptied only when a delay above zero was set and the clipboard holds a key.
// With clear_delay left at 0, nothing is cleared.
void FakeFace::ClearKeyFromClipboard() {
    if (clear_delay > 0 && clipboard_secret) clipboard.clear();
}

}  // namespace sorvane::test_support
