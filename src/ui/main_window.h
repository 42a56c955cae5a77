// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <memory>
#include <optional>
#include <string>

#include "form/form.h"
#include "form/form_face.h"
#include "ui/clipboard_guard.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace sorvane {

class Dialogs;
class DirectoryListBox;
class DriveComboBox;
class FileListBox;
class FolderLabel;
class MouseUpCheckBox;
class RangeSpinBox;

// The Qt face of the one window: it creates every control at its place with its text, forwards each
// event to the form's handler, and does for the form what FormFace says. Every control carries its
// name as object name.
class FormWindow final : public QWidget, public FormFace {
    Q_OBJECT
public:
    // program_directory: where "sorvane.ini" and the font files are (ends with a separator);
    // the running executable's folder unless a test gives its own.
    explicit FormWindow(Dialogs& dialogs, std::optional<std::u16string> program_directory = std::nullopt,
                        QWidget* parent = nullptr);
    ~FormWindow() override;

    TForm1& form() { return *form_; }

    // Closes the window, or saves its settings, for the session's end: with nobody there to answer
    // a message box, what the form would show goes to standard error.
    void CloseUnattended();
    void SaveSettingsUnattended();

    // The window's outer size: the client area and the frame around it.
    int OuterWidth() const;
    int OuterHeight() const;
    // Fixes the window's client size (see ui/wayland_window_states.h for Wayland).
    void FixClientSize(QSize size);

    // FormFace.
    std::u16string Text(Control control) const override;
    void SetText(Control control, std::u16string_view text) override;
    int ItemIndex(Control control) const override;
    void SetItemIndex(Control control, int index) override;
    std::u16string ItemText(Control control, int index) const override;
    bool Checked(Control control) const override;
    void SetChecked(Control control, bool checked) override;
    int Number(Control control) override;
    void SetMasked(Control control, bool masked) override;
    void SetHint(Control control, std::u16string_view hint) override;
    Bounds BoundsOf(Control control) const override;
    void SetBounds(Control control, Bounds bounds) override;
    int TextWidth(Control control, std::u16string_view text) const override;
    Bounds WindowBounds() const override;
    void SetWindowBounds(Bounds bounds) override;
    void ShowFolderPanel(const FolderPanel& panel) override;
    void Information(std::u16string_view text) override;
    void Error(std::u16string_view text) override;
    std::optional<std::u16string> OpenFileName() override;
    std::optional<std::u16string> SaveFileName() override;
    void CopyKey(std::u16string_view key) override;
    void CopyText(std::u16string_view text) override;
    void SetClipboardClearDelay(int seconds) override;
    void ClearKeyFromClipboard() override;
    void ReleaseFonts() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Before any control exists, so that no text is laid out in a stand-in face.
    void RegisterShippedFonts(const std::u16string& program_directory);
    void CreateControls();
    void NameControlsForScreenReaders();
    void ConnectHandlers();
    QWidget* Widget(Control control) const;

    // Says the text on standard error when nobody is there to answer a message box; false otherwise.
    bool SaidUnattended(std::u16string_view text) const;

    // Set while the form changes a control, whose events then do not go back to it.
    bool programmatic_ = false;
    bool unattended_ = false;

    Dialogs& dialogs_;
    int pass_font_id_ = -1;
    int tahoma_font_id_ = -1;
    ClipboardGuard clipboard_guard_{this};
    std::unique_ptr<TForm1> form_;

public:
    // The controls, in creation order.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    FolderLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Button1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* Button2 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    FileListBox* FileListBox1 = nullptr;
    DirectoryListBox* DirectoryListBox1 = nullptr;
    DriveComboBox* DriveComboBox1 = nullptr;
    QComboBox* FilterComboBox1 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    RangeSpinBox* SpinEdit1 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QPushButton* Button7 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QPushButton* Button8 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QPushButton* Button9 = nullptr;
    MouseUpCheckBox* CheckBox1 = nullptr;
    MouseUpCheckBox* CheckBox2 = nullptr;
    QPushButton* Button10 = nullptr;
    QComboBox* ComboBox5 = nullptr;
    QPushButton* Button11 = nullptr;
};

}  // namespace sorvane
