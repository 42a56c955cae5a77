// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says for each control: the caption beside it where there is one, otherwise a
// short name of what the control holds. The controls' own texts and the tab order stay as designed.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

#include "ui/main_window.h"
#include "ui/panel/directory_list_box.h"
#include "ui/panel/drive_combo_box.h"
#include "ui/panel/file_list_box.h"
#include "ui/widgets/mouse_up_check_box.h"
#include "ui/widgets/range_spin_box.h"

namespace sorvane {

void FormWindow::NameControlsForScreenReaders() {
    // A label's buddy takes its name from the label (and gets focus from it, though no caption has a
    // mnemonic).
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    Label4->setBuddy(SpinEdit1);
    const std::pair<QWidget*, QString> names[] = {
        // By their captions, or by the hint where the caption says nothing ("...", "-->").
        {Edit1, Label1->text()},
        {Edit2, Label2->text()},
        {Edit3, Edit3->toolTip()},
        {Button9, Button9->toolTip()},
        {Button10, Button10->toolTip()},
        // The others by what they hold.
        {SpinEdit1, QStringLiteral("Длина пароля")},
        {Edit4, QStringLiteral("Мастер-ключ: пустая строка, пароль или путь к файлу")},
        {CheckBox1, QStringLiteral("Скрыть мастер-ключ")},
        {CheckBox2, QStringLiteral("Запомнить мастер-ключ")},
        {ComboBox1, QStringLiteral("Английские буквы в пароле")},
        {ComboBox2, QStringLiteral("Русские буквы в пароле")},
        {ComboBox3, QStringLiteral("Цифры и знаки в пароле")},
        {ComboBox4, QStringLiteral("Создать, удалить или переименовать: файл или директорию")},
        {ComboBox5, QStringLiteral("Вид окна")},
        {DriveComboBox1, QStringLiteral("Диск")},
        {DirectoryListBox1, QStringLiteral("Папки")},
        {FileListBox1, QStringLiteral("Файлы")},
        {FilterComboBox1, QStringLiteral("Тип файлов")},
        {Button11, QStringLiteral("Поменять ширину списка папок и списка файлов")},
    };
    for (const auto& [control, name] : names) control->setAccessibleName(name);
    // Its hint holds the master key read from a master key file: Qt would give it as the
    // description, masked or shown.
    Edit4->setAccessibleDescription(GroupBox1->title());
}

}  // namespace sorvane
