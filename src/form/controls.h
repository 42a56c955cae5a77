// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sorvane {

// The window's controls that the form reads, changes or places, by their design names.
enum class Control {
    Label3,
    Edit1,
    Edit2,
    Edit3,
    Edit4,
    RadioButton1,
    RadioButton2,
    FileListBox1,
    DirectoryListBox1,
    DriveComboBox1,
    FilterComboBox1,
    Button3,
    SpinEdit1,
    ComboBox1,
    ComboBox2,
    ComboBox3,
    ComboBox4,
    ComboBox5,
    CheckBox1,
    CheckBox2,
};

// A control's place in its parent, or the window's outer place on the screen.
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Bounds&) const = default;
};

}  // namespace sorvane
