// SPDX-License-Identifier: GPL-3.0-or-later
// What the Qt window does for the form: its controls' state, places, messages, dialogs, clipboard
// and fonts.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>
#include <cstdio>

#include "clipboard/qt_clipboard.h"
#include "folders/shipped_files.h"
#include "text/unicode.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/panel/directory_list_box.h"
#include "ui/panel/drive_combo_box.h"
#include "ui/panel/file_list_box.h"
#include "ui/panel/folder_label.h"
#include "ui/qt_text.h"
#include "ui/wayland_window_states.h"
#include "ui/widgets/mouse_up_check_box.h"
#include "ui/widgets/range_spin_box.h"

namespace sorvane {
namespace {

// The frame around the client area: a fixed single border and a title bar, at 96 pixels per inch.
constexpr int kFrameWidth = 8;
// The outer size minus these gives the client size: an outer 408 by 328 holds a 400 by 300 client.
constexpr int kFrameHeight = 28;

// The client length inside an outer one, in what Qt accepts: stored sizes may be anything an int holds.
int ClientLength(int outer, int frame) {
    // Subtracting in long long keeps INT_MIN minus a frame from overflowing; an outer 20 with
    // frame 28 gives 0, and huge values stop at QWIDGETSIZE_MAX.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(outer) - frame, 0, QWIDGETSIZE_MAX));
}

// A screen coordinate Qt's geometry can add a size to without overflow.
int ScreenCoordinate(int value) { return std::clamp(value, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); }

}  // namespace

QWidget* FormWindow::Widget(Control control) const {
    // Maps each control name to its member. A value outside the listed enumerators gives nullptr,
    // and qobject_cast of nullptr is nullptr, so the cast-based readers below fall back to their
    // empty results.
    switch (control) {
        case Control::Label3:
            return Label3;
        case Control::Edit1:
            return Edit1;
        case Control::Edit2:
            return Edit2;
        case Control::Edit3:
            return Edit3;
        case Control::Edit4:
            return Edit4;
        case Control::RadioButton1:
            return RadioButton1;
        case Control::RadioButton2:
            return RadioButton2;
        case Control::FileListBox1:
            return FileListBox1;
        case Control::DirectoryListBox1:
            return DirectoryListBox1;
        case Control::DriveComboBox1:
            return DriveComboBox1;
        case Control::FilterComboBox1:
            return FilterComboBox1;
        case Control::Button3:
            return Button3;
        case Control::SpinEdit1:
            return SpinEdit1;
        case Control::ComboBox1:
            return ComboBox1;
        case Control::ComboBox2:
            return ComboBox2;
        case Control::ComboBox3:
            return ComboBox3;
        case Control::ComboBox4:
            return ComboBox4;
        case Control::ComboBox5:
            return ComboBox5;
        case Control::CheckBox1:
            return CheckBox1;
        case Control::CheckBox2:
            return CheckBox2;
    }
    return nullptr;
}

std::u16string FormWindow::Text(Control control) const {
    QWidget* widget = Widget(control);
    // Line edits, combo boxes and labels give their text; any other control gives an empty string.
    if (auto* box = qobject_cast<QLineEdit*>(widget)) return ToU16(box->text());
    if (auto* list = qobject_cast<QComboBox*>(widget)) return ToU16(list->currentText());
    if (auto* label = qobject_cast<QLabel*>(widget)) return ToU16(label->text());
    return {};
}

void FormWindow::SetText(Control control, std::u16string_view text) {
    QWidget* widget = Widget(control);
    if (auto* box = qobject_cast<QLineEdit*>(widget)) box->setText(ToQString(text));
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        // Only the text: no handler runs, and no item is picked by it.
        const QSignalBlocker quiet(list);
        list->setEditText(ToQString(text));
    }
    // Label3 is set through its own ShowText rather than a cast, so it is handled by control, not
    // by type.
    if (control == Control::Label3) Label3->ShowText(ToQString(text));
}

int FormWindow::ItemIndex(Control control) const {
    // The result is -1 for a control that is not a combo box, the same value Qt uses when nothing
    // is current.
    const auto* list = qobject_cast<const QComboBox*>(Widget(control));
    return list != nullptr ? list->currentIndex() : -1;
}

void FormWindow::SetItemIndex(Control control, int index) {
    // programmatic_ stays true while the index changes, so handlers run by the change can tell it
    // came from code; the rollback restores it even if a handler throws.
    const QScopedValueRollback quiet(programmatic_, true);
    if (auto* list = qobject_cast<QComboBox*>(Widget(control))) list->setCurrentIndex(index);
}

std::u16string FormWindow::ItemText(Control control, int index) const {
    const auto* list = qobject_cast<const QComboBox*>(Widget(control));
    return list != nullptr ? ToU16(list->itemText(index)) : std::u16string();
}

bool FormWindow::Checked(Control control) const {
    // QAbstractButton covers both check boxes and radio buttons.
    const auto* button = qobject_cast<const QAbstractButton*>(Widget(control));
    return button != nullptr && button->isChecked();
}

void FormWindow::SetChecked(Control control, bool checked) {
    const QScopedValueRollback quiet(programmatic_, true);
    if (auto* button = qobject_cast<QAbstractButton*>(Widget(control))) button->setChecked(checked);
}

int FormWindow::Number(Control control) {
    auto* box = qobject_cast<QSpinBox*>(Widget(control));
    if (box == nullptr) return 0;
    box->interpretText();  // typed text counts, brought into range, even if the box kept the focus
    return box->value();
}

void FormWindow::SetMasked(Control control, bool masked) { SetFace(Widget(control), masked ? kMaskFace : kPlainFace); }

void FormWindow::SetHint(Control control, std::u16string_view hint) { Widget(control)->setToolTip(ToQString(hint)); }

Bounds FormWindow::BoundsOf(Control control) const {
    // Positions are in the parent's coordinates, as QWidget::geometry gives them. Widget(control)
    // is used as is, so the control must be one that Widget maps.
    const QRect place = Widget(control)->geometry();
    return {place.x(), place.y(), place.width(), place.height()};
}

void FormWindow::SetBounds(Control control, Bounds bounds) {
    Widget(control)->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

int FormWindow::TextWidth(Control control, std::u16string_view text) const {
    // Measured with the control's own font metrics, not the window's.
    return Widget(control)->fontMetrics().horizontalAdvance(ToQString(text));
}

// The outer size is the client size plus the fixed frame allowance, not the frame the window
// system actually draws.
int FormWindow::OuterWidth() const { return width() + kFrameWidth; }
int FormWindow::OuterHeight() const { return height() + kFrameHeight; }

Bounds FormWindow::WindowBounds() const { return {x(), y(), OuterWidth(), OuterHeight()}; }

void FormWindow::SetWindowBounds(Bounds bounds) {
    // The coordinates are clamped, then the outer size less the frame becomes a fixed client size.
    move(ScreenCoordinate(bounds.left), ScreenCoordinate(bounds.top));
    FixClientSize({ClientLength(bounds.width, kFrameWidth), ClientLength(bounds.height, kFrameHeight)});
}

void FormWindow::FixClientSize(QSize size) {
    // setFixedSize pins both the minimum and the maximum; on Wayland the maximum is lifted again,
    // so only the minimum holds.
    setFixedSize(size);
    // On Wayland from below only: the compositor may impose a larger size for a moment.
    if (OnWayland()) setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void FormWindow::ShowFolderPanel(const FolderPanel& panel) {
    // Pushes the panel's contents to the three widgets in one step; the panel itself is only read.
    DirectoryListBox1->Show(panel.Lines(), panel.CurrentLine(), panel.LinesReadCount());
    FileListBox1->Show(panel.Files(), panel.SelectedFile(), panel.FilesReadCount());
    DriveComboBox1->Show(panel.Drives(), panel.DriveShown());
}

bool FormWindow::SaidUnattended(std::u16string_view text) const {
    // When unattended, messages go to standard error in UTF-8 with a program prefix, and true
    // tells the caller to skip the dialog.
    if (unattended_) std::fprintf(stderr, "sorvane: %s\n", Utf16ToUtf8(text).c_str());
    return unattended_;
}

void FormWindow::Information(std::u16string_view text) {
    if (!SaidUnattended(text)) dialogs_.Information(this, ToQString(text));
}

void FormWindow::Error(std::u16string_view text) {
    if (!SaidUnattended(text)) dialogs_.Error(this, ToQString(text));
}

void FormWindow::CloseUnattended() {
    // Messages raised while closing go to standard error, not to dialogs; the flag is restored
    // afterwards.
    const QScopedValueRollback unattended(unattended_, true);
    close();
}

void FormWindow::SaveSettingsUnattended() {
    const QScopedValueRollback unattended(unattended_, true);
    // The save runs through form_->Run with the flag set, so any message from it goes to standard
    // error.
    form_->Run([this] { form_->SessionSave(); });
}

std::optional<std::u16string> FormWindow::OpenFileName() {
    const auto chosen = dialogs_.OpenFileName(this);
    // No name chosen gives nullopt; a chosen name is converted to UTF-16.
    return chosen ? std::optional(ToU16(*chosen)) : std::nullopt;
}

std::optional<std::u16string> FormWindow::SaveFileName() {
    const auto chosen = dialogs_.SaveFileName(this);
    return chosen ? std::optional(ToU16(*chosen)) : std::nullopt;
}

// Keys go out through SetClipboardSecret and plain text through SetClipboardText; the guard later
// clears only what ClipboardHoldsOurSecret recognises.
void FormWindow::CopyKey(std::u16string_view key) { SetClipboardSecret(ToQString(key)); }
void FormWindow::CopyText(std::u16string_view text) { SetClipboardText(ToQString(text)); }
void FormWindow::SetClipboardClearDelay(int seconds) { clipboard_guard_.SetDelay(seconds); }
// Clears at once, but only when a delay is set and the clipboard still holds our secret.
void FormWindow::ClearKeyFromClipboard() { clipboard_guard_.ClearIfStillOurs(); }

void FormWindow::RegisterShippedFonts(const std::u16string& program_directory) {
    // The font ids are kept so that ReleaseFonts can hand the same ones back.
    pass_font_id_ = RegisterFontFile(ToQString(ShippedFilePath(program_directory, u"pass.ttf")));
    tahoma_font_id_ = RegisterFontFile(ToQString(ShippedFilePath(program_directory, u"tahoma.ttf")));
}

void FormWindow::ReleaseFonts() {
    ReleaseFontFile(pass_font_id_);
    // Each id is reset to -1 after release, so the fields no longer name a released font.
    pass_font_id_ = -1;
    ReleaseFontFile(tahoma_font_id_);
    tahoma_font_id_ = -1;
}

}  // namespace sorvane
