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
    const auto name = [](QWidget* control, const char16_t* text) {
        control->setAccessibleName(QString::fromUtf16(text));
    };
    // Named by their captions, or by the hint where the caption says nothing ("...", "-->").
    for (const auto& [control, caption] : {std::pair<QWidget*, QString>{Edit1, Label1->text()},
                                           {Edit2, Label2->text()},
                                           {Edit3, Edit3->toolTip()},
                                           {Button9, Button9->toolTip()},
                                           {Button10, Button10->toolTip()}})
        control->setAccessibleName(caption);
    name(SpinEdit1, u"Длина пароля");
    name(Edit4, u"Мастер-ключ: пустая строка, пароль или путь к файлу");
    // Its hint holds the master key read from a master key file: Qt would give it as the
    // description, masked or shown.
    Edit4->setAccessibleDescription(GroupBox1->title());
    name(CheckBox1, u"Скрыть мастер-ключ");
    name(CheckBox2, u"Запомнить мастер-ключ");
    name(ComboBox1, u"Английские буквы в пароле");
    name(ComboBox2, u"Русские буквы в пароле");
    name(ComboBox3, u"Цифры и знаки в пароле");
    name(ComboBox4, u"Создать, удалить или переименовать: файл или директорию");
    name(ComboBox5, u"Вид окна");
    name(DriveComboBox1, u"Диск");
    name(DirectoryListBox1, u"Папки");
    name(FileListBox1, u"Файлы");
    name(FilterComboBox1, u"Тип файлов");
    name(Button11, u"Поменять ширину списка папок и списка файлов");
}

}  // namespace sorvane
