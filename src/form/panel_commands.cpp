// SPDX-License-Identifier: GPL-3.0-or-later
// The folder panel's commands: go to the program directory, copy a file's or the folder's name.
#include "fileio/path_text.h"
#include "folders/path_names.h"
#include "form/form.h"

namespace sorvane {

void TForm1::Button3Click() { OpenFolder(PathFromText(program_directory_)); }

void TForm1::Button5Click() {
    const auto selected = SelectedFile();
    if (!selected) return;
    SetKeyBoxes(ExtractOnlyFileName(DisplayText(*selected)));
    face_.CopyText(face_.Text(Control::Edit1));
}

void TForm1::Label3Click() {
    SetKeyBoxes(ThisDir(DisplayText(panel_.Directory())));
    face_.CopyText(face_.Text(Control::Edit1));
}

}  // namespace sorvane
