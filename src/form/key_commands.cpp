// SPDX-License-Identifier: GPL-3.0-or-later
// The key commands: copy a key to the clipboard, write it into the selected file or a new one
// (or create a folder), choose a master key file, save the master key to a file.
#include "fileio/path_text.h"
#include "folders/file_operations.h"
#include "folders/path_names.h"
#include "form/form.h"
#include "keystore/key_access.h"
#include "keystore/remembered_master_field.h"
#include "keystore/store_step.h"

namespace sorvane {
namespace {

// This is appended to the success messages of the commands that also put the key on the clipboard.
constexpr std::u16string_view kCopied = u" и скопирован в буфер обмена";

}  // namespace

bool TForm1::AcceptMasterKey(const ResolvedMasterKey& master) {
    // The hint is set before the refusal check, so even a refused master key leaves its hint on
    // the master field.
    if (master.hint) face_.SetHint(Control::Edit4, *master.hint);
    const std::optional<std::u16string> refusal = MasterKeyRefusal(master, face_.Text(Control::Edit4));
    if (refusal) face_.Information(*refusal);
    // Gives true only when MasterKeyRefusal returned nothing.
    return !refusal;
}

std::optional<std::filesystem::path> TForm1::SelectedFile() {
    // The panel gives an empty path when no file is selected.
    std::filesystem::path selected = panel_.FileName();
    if (!selected.empty()) return selected;
    face_.Information(u"Файл не выбран");
    return std::nullopt;
}

void TForm1::SetKeyBoxes(const std::u16string& text) {
    face_.SetText(Control::Edit1, text);
    face_.SetText(Control::Edit2, text);
}

bool TForm1::KeysConfirmed() {
    // The two texts must match exactly, so two empty boxes count as confirmed.
    if (face_.Text(Control::Edit1) == face_.Text(Control::Edit2)) return true;
    face_.Information(kKeysDifferMessage);
    return false;
}

void TForm1::Button1Click() {
    const auto selected = SelectedFile();
    if (!selected) return;
    // LoadKey resolves the master field itself and hands the resolution back, which
    // AcceptMasterKey then judges.
    const LoadedKey loaded = LoadKey(*selected, face_.Text(Control::Edit4), CodePagePassage::AfterEveryStep);
    // On a refusal, the key boxes and the clipboard keep what they held.
    if (!AcceptMasterKey(loaded.master)) return;
    SetKeyBoxes(loaded.key);
    face_.CopyKey(face_.Text(Control::Edit1));
}

bool TForm1::StoreKeyBox(const std::filesystem::path& file, CodePagePassage passage) {
    const std::u16string master_field = face_.Text(Control::Edit4);
    // The resolution happens here, before StoreKey, so that the hint is set even when storing is
    // refused.
    const ResolvedMasterKey master = ResolveMasterKey(master_field);
    if (master.hint) face_.SetHint(Control::Edit4, *master.hint);
    const std::optional<std::u16string> refusal =
        StoreKey(file, face_.Text(Control::Edit1), master, master_field, passage);
    if (refusal) face_.Information(*refusal);
    return !refusal;
}

void TForm1::Button2Click() {
    const auto selected = SelectedFile();
    if (!selected) return;
    if (!KeysConfirmed()) return;
    // Writing into an existing file passes AfterStepsOneToSix, while a new file passes None and
    // reading passes AfterEveryStep.
    if (!StoreKeyBox(*selected, CodePagePassage::AfterStepsOneToSix)) return;
    face_.CopyKey(face_.Text(Control::Edit1));
    face_.Information(u"Пароль записан в файл " + DisplayText(selected->filename()) + std::u16string(kCopied));
}

void TForm1::Button6Click() {
    const std::u16string name = face_.Text(Control::Edit3);
    const std::filesystem::path target = JoinPath(panel_.Directory(), PathFromText(name));
    // Item 0 of ComboBox4 creates a file and item 1 creates a folder. FormCreate selects item 0.
    switch (face_.ItemIndex(Control::ComboBox4)) {
        case 0: {
            if (name.empty()) {
                face_.Information(u"Имя файла не задано");
                return;
            }
            if (!KeysConfirmed()) return;
            if (!StoreKeyBox(target, CodePagePassage::None)) return;
            face_.CopyKey(face_.Text(Control::Edit1));
            face_.Information(u"Пароль записан в новый файл " + name + std::u16string(kCopied));
            // A new file calls UpdateFiles, while a new folder calls Update; ShowPanel then
            // redraws the lists.
            panel_.UpdateFiles();
            ShowPanel();
            return;
        }
        case 1:
            if (name.empty()) {
                face_.Information(u"Имя директории не задано");
                return;
            }
            static_cast<void>(CreateFolder(target));  // an existing folder or a bad name: nothing happens, as designed
            panel_.Update();
            ShowPanel();
            return;
        default:
            return;  // no mode chosen
    }
}

void TForm1::Button9Click() {
    // The chosen path becomes the master field's text, and a cancelled dialog leaves the field as
    // it was.
    if (const auto chosen = face_.OpenFileName()) face_.SetText(Control::Edit4, *chosen);
}

void TForm1::Button10Click() {
    // The master field's current text is what gets saved, and a cancelled dialog does nothing.
    if (const auto chosen = face_.SaveFileName()) SaveMasterKeyFile(PathFromText(*chosen), face_.Text(Control::Edit4));
}

}  // namespace sorvane
