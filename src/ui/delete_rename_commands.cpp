// SPDX-License-Identifier: GPL-3.0-or-later
// Delete and rename the selected file or the open folder, by the mode list.
#include <QComboBox>
#include <QLineEdit>

#include <optional>
#include <stdexcept>

#include "folders/file_operations.h"
#include "folders/path_names.h"
#include "folders/protected_folders.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/panel/directory_list_box.h"
#include "ui/panel/drive_combo_box.h"
#include "ui/panel/file_list_box.h"
#include "ui/qt_text.h"

namespace sorvane {
namespace {

// The refusal for a folder that must stay, or nothing when it may go.
std::optional<QString> Refusal(FolderProtection protection, bool deleting) {
    // Each protected kind has one message per action; the final return covers values outside the
    // listed ones.
    switch (protection) {
        case FolderProtection::kNone:
            return std::nullopt;
        case FolderProtection::kRoot:
            return deleting ? QStringLiteral("Нельзя удалить корневую директорию")
                            : QStringLiteral("Нельзя переименовать корневую директорию");
        case FolderProtection::kHome:
            return deleting ? QStringLiteral("Нельзя удалить домашнюю директорию")
                            : QStringLiteral("Нельзя переименовать домашнюю директорию");
        case FolderProtection::kMountPoint:
            return deleting ? QStringLiteral("Нельзя удалить точку монтирования")
                            : QStringLiteral("Нельзя переименовать точку монтирования");
    }
    return std::nullopt;
}

}  // namespace

// The refusal is shown here, so callers only need to return on false.
bool TForm1::FolderMayGo(const std::filesystem::path& folder, bool deleting) {
    const auto refusal = Refusal(ProtectionOf(folder, DriveComboBox1->Roots()), deleting);
    if (refusal) dialogs_.Information(this, *refusal);
    return !refusal;
}

void TForm1::Button7Click() {
    // Index 0 of the mode list acts on the selected file and 1 on the open folder; any other index
    // does nothing.
    switch (ComboBox4->currentIndex()) {
        case 0: {
            const auto selected = SelectedFile();
            if (!selected) return;
            static_cast<void>(DeleteFile(*selected));  // what could not be deleted shows again in the list
            // The list is refreshed whether or not the delete succeeded.
            FileListBox1->Update();
            return;
        }
        case 1: {
            const std::filesystem::path folder = DirectoryListBox1->Directory();
            // Protection is checked on the folder itself, before stepping out to its parent.
            if (!FolderMayGo(folder, true)) return;
            // Step out first: a folder cannot go while it is the working directory.
            DirectoryListBox1->SetDirectory(folder.parent_path());
            // The result is an error code rather than an exception, and the list is refreshed
            // before it is looked at; only the symbolic-link case is reported, and the refreshed
            // list shows whatever remains.
            const std::error_code error = RemoveAll(folder);
            DirectoryListBox1->Update();
            // Said, since nothing else would tell why the folder is still there.
            if (error == std::errc::too_many_symbolic_link_levels)
                dialogs_.Information(this,
                                     QStringLiteral("Папка ") + ShownPath(folder) +
                                         QStringLiteral(" не удалена: путь к ней проходит через символическую ссылку"));
            return;
        }
        default:
            return;
    }
}

void TForm1::Button8Click() {
    switch (ComboBox4->currentIndex()) {
        case 0: {
            // The target is the typed text joined to the open folder. A truthy result from
            // MoveFileNoReplace becomes the error thrown below and skips the refresh.
            const std::filesystem::path target = JoinPath(DirectoryListBox1->Directory(), TypedPath(Edit3->text()));
            if (MoveFileNoReplace(FileListBox1->FileName(), target))
                throw std::runtime_error("Невозможно переименовать файл! (возможно файл не выбран)");
            FileListBox1->Update();
            return;
        }
        case 1: {
            const std::filesystem::path folder = DirectoryListBox1->Directory();
            // This is the same protection check as for delete, with the rename message.
            if (!FolderMayGo(folder, false)) return;
            const std::filesystem::path parent = folder.parent_path();
            // The rename steps out to the parent first, as delete does, and the new name is joined
            // to that parent: with folder a/b and text c, the target is JoinPath(a, c).
            DirectoryListBox1->SetDirectory(parent);
            const std::filesystem::path target = JoinPath(parent, TypedPath(Edit3->text()));
            const std::error_code error = RenameDir(folder, target);
            DirectoryListBox1->Update();  // the parent is open now, renamed or not
            // Any rename error is thrown with both shown paths and the system message, converted
            // through QString to a std::string.
            if (error) {
                throw std::runtime_error((QStringLiteral("Невозможно переименовать директорию ") + ShownPath(folder) +
                                          QStringLiteral(" в ") + ShownPath(target) + QStringLiteral(": ") +
                                          QString::fromStdString(error.message()))
                                             .toStdString());
            }
            return;
        }
        default:
            return;
    }
}

}  // namespace sorvane
