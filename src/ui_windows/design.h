// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

#include "form/controls.h"

namespace sorvane {

// What kind of Win32 control draws a design control.
enum class ControlKind {
    Label,
    FolderLabel,
    Button,
    Edit,
    SecretEdit,  // a key box or the master field: its text stays in this process
    RadioButton,
    CheckBox,
    SpinEdit,
    ComboBox,  // editable
    PickList,  // a drop-down list to pick from: drives, filters
    FileList,
    DirectoryList,
    GroupBox,
};

// One control of the window as designed, in creation order, which is also the tab order.
struct DesignControl {
    const wchar_t* name;
    ControlKind kind;
    Bounds bounds;  // within the window, at 96 pixels per inch (inside the group box already added)
    std::u16string_view text;
    std::u16string_view hint;
    std::vector<std::u16string_view> items;
};

// The design client area, and the frame that an outer size counts on top of it, at 96 pixels per inch.
inline constexpr int kDesignClientWidth = 516;
inline constexpr int kDesignClientHeight = 462;
inline constexpr int kDesignFrameWidth = 8;
inline constexpr int kDesignFrameHeight = 28;

// The length box's range (SpinEdit1).
inline constexpr int kLengthMinimum = 1;
inline constexpr int kLengthMaximum = 255;

// The control identifier of the design's first control; the others follow in creation order, so
// that tools (and the tests) find a control by its design name.
inline constexpr int kFirstControlId = 1000;
inline constexpr wchar_t kWindowClassName[] = L"SorvaneForm1";

// Whether the control is the design's control of this name.
bool IsNamed(const DesignControl& design, const wchar_t* name);
// Whether the control takes the keyboard's focus (labels and the group box do not).
bool TakesFocus(const DesignControl& design);

// Every control of the window, in creation order.
const std::vector<DesignControl>& WindowDesign();

// The design name of a control the form addresses ("Edit1" for Control::Edit1).
const wchar_t* DesignName(Control control);

}  // namespace sorvane
