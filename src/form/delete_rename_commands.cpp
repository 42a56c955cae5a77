// SPDX-License-Identifier: GPL-3.0-or-later
// Delete and rename the selected file or the open folder, by the mode list.
#include <optional>
#include <stdexcept>

#include "fileio/path_text.h"
#include "folders/file_operations.h"
#include "folders/path_names.h"
#include "folders/protected_folders.h"
#include "form/form.h"
#include "text/unicode.h"

namespace sorvane {
namespace {

// The refusal for a folder that must stay, or nothing when it may go.
std::optional<std::u16string> Refusal(FolderProtection protection, bool deleting) {
    switch (protection) {
        case FolderProtection::kNone:
            return std::nullopt;
        case FolderProtection::kRoot:
            return deleting ? u"Нельзя удалить корневую директорию" : u"Нельзя переименовать корневую директорию";
        case FolderProtection::kHome:
            return deleting ? u"Нельзя удалить домашнюю директорию" : u"Нельзя переименовать домашнюю директорию";
        case FolderProtection::kMountPoint:
            return deleting ? u"Нельзя удалить точку монтирования" : u"Нельзя переименовать точку монтирования";
    }
    return std::nullopt;
}

}  // namespace

bool TForm1::FolderMayGo(const std::filesystem::path& folder, bool deleting) {
    const auto refusal = Refusal(ProtectionOf(folder, panel_.Drives()), deleting);
    if (refusal) face_.Information(*refusal);
    return !refusal;
}

void TForm1::Button7Click() {
    switch (face_.ItemIndex(Control::ComboBox4)) {
        case 0: {
            const auto selected = SelectedFile();
            if (!selected) return;
            static_cast<void>(RemoveFile(*selected));  // what could not be deleted shows again in the list
            panel_.UpdateFiles();
            ShowPanel();
            return;
        }
        case 1: {
            const std::filesystem::path folder = panel_.Directory();
            if (!FolderMayGo(folder, true)) return;
            // Step out first: a folder cannot go while it is the working directory.
            OpenFolder(folder.parent_path());
            const std::error_code error = RemoveAll(folder);
            panel_.Update();
            ShowPanel();
            // Said, since nothing else would tell why the folder is still there.
            if (error == std::errc::too_many_symbolic_link_levels)
                face_.Information(u"Папка " + DisplayText(folder) +
                                  u" не удалена: путь к ней проходит через символическую ссылку");
            return;
        }
        default:
            return;
    }
}

void TForm1::Button8Click() {
    switch (face_.ItemIndex(Control::ComboBox4)) {
        case 0: {
            const std::filesystem::path target = JoinPath(panel_.Directory(), PathFromText(face_.Text(Control::Edit3)));
            if (MoveFileNoReplace(panel_.FileName(), target))
                throw std::runtime_error("Невозможно переименовать файл! (возможно файл не выбран)");
            panel_.UpdateFiles();
            ShowPanel();
            return;
        }
        case 1: {
            const std::filesystem::path folder = panel_.Directory();
            if (!FolderMayGo(folder, false)) return;
            const std::filesystem::path parent = folder.parent_path();
            OpenFolder(parent);
            const std::filesystem::path target = JoinPath(parent, PathFromText(face_.Text(Control::Edit3)));
            const std::error_code error = RenameDir(folder, target);
            panel_.Update();  // the parent is open now, renamed or not
            ShowPanel();
            if (error) {
                throw std::runtime_error(Utf16ToUtf8(u"Невозможно переименовать директорию " + DisplayText(folder) +
                                                     u" в " + DisplayText(target) + u": ") +
                                         error.message());
            }
            return;
        }
        default:
            return;
    }
}

}  // namespace sorvane
