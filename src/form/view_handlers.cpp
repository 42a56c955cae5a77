// SPDX-License-Identifier: GPL-3.0-or-later
// The view controls: masking faces, the two window layouts and the list-width trade.
#include "form/form.h"

namespace sorvane {
namespace {

// One window layout holds the outer size and the left, top, width and height of the five
// folder-panel controls that change place.
struct Layout {
    int outer_height, outer_width;
    Bounds drive, button3, label3, directory, files;
};

// The collapsed layout puts the panel below the other controls in a window 260 wide. The expanded
// layout moves it to a column starting at left 255 in a window 512 wide, with the height 490 in
// both.
const Layout kCollapsedLayout{
    490, 260, {1, 298, 120, 19}, {119, 298, 130, 19}, {2, 316, 130, 13}, {2, 330, 120, 60}, {128, 330, 120, 60}};
const Layout kExpandedLayout{
    490, 512, {255, 2, 120, 19}, {374, 2, 130, 19}, {255, 20, 130, 13}, {255, 34, 247, 174}, {255, 214, 247, 243}};

}  // namespace

void TForm1::RadioButton1Click() {
    face_.SetMasked(Control::Edit1, true);
    face_.SetMasked(Control::Edit2, true);
}

void TForm1::RadioButton2Click() {
    face_.SetMasked(Control::Edit1, false);
    face_.SetMasked(Control::Edit2, false);
}

void TForm1::CheckBox1MouseUp() { face_.SetMasked(Control::Edit4, face_.Checked(Control::CheckBox1)); }

// The window keeps its place, and only its size changes.
void TForm1::SetOuterSize(int width, int height) {
    Bounds window = face_.WindowBounds();
    window.height = height;
    window.width = width;
    face_.SetWindowBounds(window);
}

void TForm1::ComboBox5Change() {
    const auto apply = [this](const Layout& layout) {
        SetOuterSize(layout.outer_width, layout.outer_height);
        face_.SetBounds(Control::DriveComboBox1, layout.drive);
        face_.SetBounds(Control::Button3, layout.button3);
        face_.SetBounds(Control::Label3, layout.label3);
        face_.SetBounds(Control::DirectoryListBox1, layout.directory);
        face_.SetBounds(Control::FileListBox1, layout.files);
        // The label is shortened again, since the folder list's width that measures it has
        // changed.
        ShowFolderLabel();
    };
    const std::u16string mode = face_.Text(Control::ComboBox5);
    // Any text other than the two modes leaves the layout as it is.
    if (mode == kCollapsed) apply(kCollapsedLayout);
    if (mode == kExpanded) apply(kExpandedLayout);
}

void TForm1::Button11Click() {
    const Bounds folders = face_.BoundsOf(Control::DirectoryListBox1);
    Bounds files = face_.BoundsOf(Control::FileListBox1);
    // From the collapsed layout, one press widens the folders to 220 and narrows the files to 20.
    // The next press matches height 60 and gives the folders 20 and the files 230 at left 20, and
    // a third press matches width 20 and widens the folders again. The expanded layout, 247 by
    // 174, matches neither branch.
    if (folders.width == 120 || folders.width == 20) {
        face_.SetBounds(Control::DirectoryListBox1, {2, folders.top, 220, folders.height});
        files.width = 20;
        face_.SetBounds(Control::FileListBox1, files);
    } else if (folders.height == 60) {
        face_.SetBounds(Control::DirectoryListBox1, {folders.left, folders.top, 20, folders.height});
        files.left = 20;
        files.width = 230;
        face_.SetBounds(Control::FileListBox1, files);
    }
}

}  // namespace sorvane
