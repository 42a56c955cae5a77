// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and shutdown: the order matters, since later steps read what earlier ones set.
#include "folders/settings_location.h"
#include "folders/stored_folder.h"
#include "form/form.h"
#include "keystore/remembered_master_field.h"
#include "settings/settings_file.h"
#include "settings/window_settings.h"

namespace sorvane {

void TForm1::FormCreate() {
    ReadParams();
    ComboBox5Change();
    face_.SetMasked(Control::Edit4, face_.Checked(Control::CheckBox1));
    face_.SetItemIndex(Control::ComboBox1, 1);
    face_.SetItemIndex(Control::ComboBox2, 0);
    face_.SetItemIndex(Control::ComboBox3, 1);
    face_.SetItemIndex(Control::ComboBox4, 0);
    RadioButton1Click();  // the typed keys are masked at every start
}

void TForm1::FormClose() {
    face_.ClearKeyFromClipboard();
    face_.ReleaseFonts();
    CreateSettingsFolder(SettingsPath(), program_directory_);
    WriteParams();
}

void TForm1::SessionSave() {
    CreateSettingsFolder(SettingsPath(), program_directory_);
    WriteParams();
}

void TForm1::ReadParams() {
    const SettingsFile ini = SettingsFile::Load(SettingsPath());
    // An unreadable file gives the defaults silently, as a missing one does.
    if (ini.trouble() == SettingsTrouble::kDamaged || ini.trouble() == SettingsTrouble::kUntrusted)
        face_.Information(ini.trouble_message() + u": взяты значения по умолчанию");
    const WindowSettings stored = ReadWindowSettings(ini, CurrentSettings());
    // First, so that a stored folder that has gone does not lose it.
    face_.SetClipboardClearDelay(stored.clear_clipboard);
    face_.SetWindowBounds({stored.left, stored.top, stored.width, stored.height});
    // Only the text: FormCreate applies it afterwards.
    face_.SetText(Control::ComboBox5, stored.window_state);
    panel_.SetDirectoryOrFallback(FolderFromStoredText(stored.dir));
    ShowPanel();
    face_.SetChecked(Control::CheckBox1, stored.hide_pass1);
    face_.SetChecked(Control::CheckBox2, stored.remember);
    if (!face_.Checked(Control::CheckBox2)) return;
    const RestoredMasterField field = RestoreMasterField(stored.password.value_or(std::u16string()));
    face_.SetText(Control::Edit4, field.text);
    if (field.hint) face_.SetHint(Control::Edit4, *field.hint);
}

WindowSettings TForm1::CurrentSettings() const {
    const Bounds window = face_.WindowBounds();
    WindowSettings current;
    current.left = window.left;
    current.top = window.top;
    current.width = window.width;
    current.height = window.height;
    current.window_state = face_.Text(Control::ComboBox5);
    current.dir = StoredFolderText(panel_.Directory());
    current.hide_pass1 = face_.Checked(Control::CheckBox1);
    current.remember = face_.Checked(Control::CheckBox2);
    current.password = face_.Text(Control::Edit4);
    return current;
}

void TForm1::WriteParams() {
    SettingsFile ini = SettingsFile::Load(SettingsPath());
    WindowSettings current = CurrentSettings();
    current.password.reset();
    if (face_.Checked(Control::CheckBox2)) {
        RememberedMasterField field = RememberMasterField(face_.Text(Control::Edit4));
        if (!field.unstorable.empty()) face_.Information(NotRememberedMessage(field.unstorable));
        current.password = std::move(field.stored);  // nothing: the earlier stored value stays
    }
    for (const std::u16string& key : WriteWindowSettings(ini, current)) face_.Information(SkippedSettingMessage(key));
    ini.Save();
}

}  // namespace sorvane
