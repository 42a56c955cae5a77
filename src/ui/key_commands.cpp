// SPDX-License-Identifier: GPL-3.0-or-later
// The key commands: copy a key to the clipboard, write it into the selected file or a new one
// (or create a folder), choose a master key file, save the master key to a file.
#include <QComboBox>
#include <QLineEdit>

#include "folders/file_operations.h"
#include "folders/path_names.h"
#include "keystore/key_access.h"
#include "keystore/remembered_master_field.h"
#include "keystore/store_step.h"
#include "ui/clipboard.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/panel/directory_list_box.h"
#include "ui/panel/file_list_box.h"
#include "ui/qt_text.h"

namespace sorvane {
namespace {

// Suffix for the success messages of Button2Click and Button6Click, which show it only once the
// key has been put on the clipboard.
const QString kCopied = QStringLiteral(" и скопирован в буфер обмена");

}  // namespace

// The hint, if any, goes into Edit4's tool tip even when the key is then refused; a refusal,
// judged from the resolved key and the field's current text, is shown and gives false, so callers
// return before the key boxes change.
bool TForm1::AcceptMasterKey(const ResolvedMasterKey& master) {
    if (master.hint) Edit4->setToolTip(ToQString(*master.hint));
    const std::optional<std::u16string> refusal = MasterKeyRefusal(master, ToU16(Edit4->text()));
    if (refusal) dialogs_.Information(this, ToQString(*refusal));
    return !refusal;
}

// FileListBox1 gives an empty path when no file is selected; the message is shown here, so every
// caller just returns on nullopt.
std::optional<std::filesystem::path> TForm1::SelectedFile() {
    std::filesystem::path selected = FileListBox1->FileName();
    if (!selected.empty()) return selected;
    dialogs_.Information(this, QStringLiteral("Файл не выбран"));
    return std::nullopt;
}

// Both boxes get the same text, so a loaded or generated key passes KeysConfirmed without being
// typed twice.
void TForm1::SetKeyBoxes(const QString& text) {
    Edit1->setText(text);
    Edit2->setText(text);
}

// An exact text comparison: boxes that differ only in case or in a trailing space still count as
// different.
bool TForm1::KeysConfirmed() {
    if (Edit1->text() == Edit2->text()) return true;
    dialogs_.Information(this, ToQString(kKeysDifferMessage));
    return false;
}

// The key is loaded with the master field's current text and shown only if that master key is
// accepted; the clipboard then takes Edit1's text, which SetKeyBoxes has just made the loaded key.
void TForm1::Button1Click() {
    const auto selected = SelectedFile();
    if (!selected) return;
    const LoadedKey loaded = LoadKey(*selected, ToU16(Edit4->text()), CodePagePassage::AfterEveryStep);
    if (!AcceptMasterKey(loaded.master)) return;
    SetKeyBoxes(ToQString(loaded.key));
    SetClipboardSecret(Edit1->text());
}

// The master key is resolved here from Edit4's text, and StoreKey gets both the resolved key and
// the raw field text; true only when StoreKey returns no refusal, which is shown otherwise.
bool TForm1::StoreKeyBox(const std::filesystem::path& file, CodePagePassage passage) {
    const std::u16string master_field = ToU16(Edit4->text());
    const ResolvedMasterKey master = ResolveMasterKey(master_field);
    if (master.hint) Edit4->setToolTip(ToQString(*master.hint));
    const std::optional<std::u16string> refusal = StoreKey(file, ToU16(Edit1->text()), master, master_field, passage);
    if (refusal) dialogs_.Information(this, ToQString(*refusal));
    return !refusal;
}

// Order: a selected file, then equal key boxes, then the write; the clipboard and the success
// message come only after a successful store.
void TForm1::Button2Click() {
    const auto selected = SelectedFile();
    if (!selected) return;
    if (!KeysConfirmed()) return;
    if (!StoreKeyBox(*selected, CodePagePassage::AfterStepsOneToSix)) return;
    SetClipboardSecret(Edit1->text());
    dialogs_.Information(this, QStringLiteral("Пароль записан в файл ") + ShownPath(selected->filename()) + kCopied);
}

// The target is joined from the current folder and Edit3's typed name before the mode is known,
// and is used only after the empty-name check. ComboBox4's index 0 is the file item and 1 the
// folder item, in the order CreateControls gives them.
void TForm1::Button6Click() {
    const std::filesystem::path target = JoinPath(DirectoryListBox1->Directory(), TypedPath(Edit3->text()));
    switch (ComboBox4->currentIndex()) {
        case 0: {
            if (Edit3->text().isEmpty()) {
                dialogs_.Information(this, QStringLiteral("Имя файла не задано"));
                return;
            }
            if (!KeysConfirmed()) return;
            if (!StoreKeyBox(target, CodePagePassage::None)) return;
            SetClipboardSecret(Edit1->text());
            dialogs_.Information(this, QStringLiteral("Пароль записан в новый файл ") + Edit3->text() + kCopied);
            // The new file appears in the list only after this refresh.
            FileListBox1->Update();
            return;
        }
        case 1:
            if (Edit3->text().isEmpty()) {
                dialogs_.Information(this, QStringLiteral("Имя директории не задано"));
                return;
            }
            static_cast<void>(CreateFolder(target));  // an existing folder or a bad name: nothing happens, as designed
            // Refreshed whether or not the folder was made, so the list always matches the disk.
            DirectoryListBox1->Update();
            return;
        default:
            return;  // no mode chosen
    }
}

// A cancelled dialog leaves the master field as it was; a chosen file's path becomes its text.
void TForm1::Button9Click() {
    if (const auto chosen = dialogs_.OpenFileName(this)) Edit4->setText(*chosen);
}

// The master field's current text is written to the chosen file; a cancelled dialog writes
// nothing.
void TForm1::Button10Click() {
    if (const auto chosen = dialogs_.SaveFileName(this)) SaveMasterKeyFile(TypedPath(*chosen), ToU16(Edit4->text()));
}

}  // namespace sorvane
