// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/form.h"

#include "fileio/path_text.h"
#include "folders/minimize_name.h"
#include "folders/settings_location.h"
#include "text/unicode.h"

namespace sorvane {

// The panel starts with the mask of the filter list's first entry, "*.key", and the constructor
// draws the panel at once.
TForm1::TForm1(FormFace& face, std::u16string program_directory, std::vector<std::u16string> drives)
    : face_(face),
      program_directory_(std::move(program_directory)),
      panel_(std::move(drives), ParseFilter(kFileFilter).front().mask) {
    ShowPanel();
}

void TForm1::ShowError(const std::exception& error) { face_.Error(Utf8ToUtf16(error.what())); }

void TForm1::ShowPanel() {
    face_.ShowFolderPanel(panel_);
    // labelled_lines_ starts empty, so the first call always sets the label. After that, the label
    // is redrawn only when the panel has read its folder list again.
    if (labelled_lines_ != panel_.LinesReadCount()) ShowFolderLabel();
}

void TForm1::ShowFolderLabel() {
    labelled_lines_ = panel_.LinesReadCount();
    // The label is measured in its own font against the folder list's width, not its own, so the
    // shortened path fits within that width.
    const int width = face_.BoundsOf(Control::DirectoryListBox1).width;
    face_.SetText(Control::Label3, MinimizeName(DisplayText(panel_.Directory()), [&](std::u16string_view candidate) {
                      return face_.TextWidth(Control::Label3, candidate) <= width;
                  }));
}

std::u16string TForm1::SettingsPath() const { return SettingsFilePath(program_directory_); }

void TForm1::OpenFolder(const std::filesystem::path& folder) {
    panel_.SetDirectory(folder);
    ShowPanel();
}

void TForm1::DirectoryListBox1Enter(int line) {
    // A line outside the folder list is ignored rather than indexed.
    if (line < 0 || static_cast<std::size_t>(line) >= panel_.Lines().size()) return;
    // OpenFolder's IoError is caught by Run and shown in the error box.
    Run([&] { OpenFolder(panel_.Lines()[static_cast<std::size_t>(line)].path); });
}

void TForm1::FileListBox1Select(int row) { panel_.SelectFile(row); }

void TForm1::DriveComboBox1Change(int index) {
    // The drive already shown: the folder and the selection stay as they are.
    if (index == panel_.DriveShown() || index < 0 || static_cast<std::size_t>(index) >= panel_.Drives().size()) return;
    // ShowPanel stays outside Run, so the drive list is redrawn even when SetDirectory threw.
    Run([&] { panel_.SetDirectory(PathFromText(panel_.Drives()[static_cast<std::size_t>(index)])); });
    ShowPanel();  // the new drive after a move, the old one when it was refused
}

void TForm1::FilterComboBox1Change(int index) {
    // The filter text is parsed again on each change: index 0 is "*.key", 1 is "*.txt" and 2 is
    // "*.*".
    const std::vector<FileFilter> filters = ParseFilter(kFileFilter);
    if (index < 0 || static_cast<std::size_t>(index) >= filters.size()) return;
    Run([&] { panel_.SetMask(filters[static_cast<std::size_t>(index)].mask); });
    ShowPanel();
}

}  // namespace sorvane
