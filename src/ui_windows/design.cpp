// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_windows/design.h"

#include <cwchar>

#include "form/form.h"

namespace sorvane {
namespace {

// The group box's own controls are placed by it: their design places count from its corner.
constexpr int kGroupLeft = 2;
// Equal to GroupBox1's own left and top in WindowDesign, which uses these constants, so that the
// group's controls stay aligned with it.
constexpr int kGroupTop = 19;

// Turns a place counted from the group box's corner into a place in the window: Edit4's
// InGroup(16, 15, 209, 21) becomes {18, 34, 209, 21}.
constexpr Bounds InGroup(int left, int top, int width, int height) {
    return {kGroupLeft + left, kGroupTop + top, width, height};
}

std::vector<std::u16string_view> FilterDescriptions() {
    // Parsed once, on the first call, and kept in a function-local static for the program's life,
    // so that the returned views never outlive the filters they look at.
    static const std::vector<FileFilter> filters = ParseFilter(kFileFilter);
    std::vector<std::u16string_view> descriptions;
    for (const FileFilter& filter : filters) descriptions.push_back(filter.description);
    return descriptions;
}

}  // namespace

const std::vector<DesignControl>& WindowDesign() {
    using K = ControlKind;
    // Built on the first call. Each entry gives name, kind, bounds, text, hint and items, and
    // empty braces mean none. The order is the creation and tab order, and control identifiers
    // follow it from kFirstControlId, so moving or inserting an entry changes both the tab order
    // and every later identifier. The four controls inside GroupBox1 take their places through
    // InGroup, and the folder label carries only a hint, because its text and width are set while
    // the program runs.
    static const std::vector<DesignControl> design = {
        {L"Label1", K::Label, {2, 195, 132, 13}, u"Введите ключ для записи", {}, {}},
        {L"Label2", K::Label, {2, 232, 158, 13}, u"Подтвердите ключ для записи", {}, {}},
        {L"Label4", K::Label, {163, 186, 32, 13}, u"Длина", {}, {}},
        {L"Label3",
         K::FolderLabel,
         {2, 316, 115, 13},
         {},
         u"Щелкните здесь что бы скопировать имя папки в буфер обмена",
         {}},
        {L"Label5", K::Label, {0, 0, 253, 13}, u"Если строка пустая, то ключи не (де)шифруются", {}, {}},
        {L"Button1", K::Button, {2, 95, 249, 30}, u"Скопировать ключ из файла в буфер обмена", {}, {}},
        {L"Edit1", K::SecretEdit, {2, 209, 249, 21}, u"123", {}, {}},
        {L"Edit2", K::SecretEdit, {2, 247, 249, 21}, u"123", {}, {}},
        {L"Button2", K::Button, {1, 271, 249, 26}, u"Записать введенный ключ в текущий файл", {}, {}},
        {L"RadioButton1", K::RadioButton, {2, 155, 113, 17}, u"Скрыть пароль", {}, {}},
        {L"RadioButton2", K::RadioButton, {2, 172, 113, 17}, u"Показать пароль", {}, {}},
        {L"FileListBox1", K::FileList, {128, 330, 120, 60}, {}, {}, {}},
        {L"DirectoryListBox1", K::DirectoryList, {2, 330, 120, 60}, {}, {}, {}},
        {L"DriveComboBox1", K::PickList, {1, 298, 120, 19}, {}, {}, {}},
        {L"FilterComboBox1", K::PickList, {135, 439, 113, 21}, {}, {}, FilterDescriptions()},
        {L"Button3", K::Button, {119, 298, 130, 19}, u"Директория программы", {}, {}},
        {L"Button4", K::Button, {121, 155, 129, 25}, u"Сгенерировать пароль", {}, {}},
        {L"SpinEdit1", K::SpinEdit, {201, 185, 49, 22}, u"7", {}, {}},
        {L"Button5", K::Button, {2, 63, 249, 26}, u"Скопировать имя файла в буфер обмена", {}, {}},
        {L"Button6", K::Button, {0, 413, 65, 21}, u"Создать", u"Создать файл или директорию", {}},
        {L"Edit3", K::Edit, {2, 391, 176, 21}, u"Temp.key", u"Имя нового файла", {}},
        {L"Button7", K::Button, {68, 413, 66, 21}, u"Удалить", u"Удалить выбранный файл или директорию", {}},
        {L"ComboBox1",
         K::ComboBox,
         {2, 131, 81, 21},
         u"Английские",
         {},
         {u"Ничего", u"Английские", u"Заглавные", u"Строчные"}},
        {L"ComboBox2",
         K::ComboBox,
         {89, 131, 81, 21},
         u"Ничего",
         {},
         {u"Ничего", u"Русские", u"Заглавные", u"Строчные"}},
        {L"ComboBox3", K::ComboBox, {176, 131, 74, 21}, u"Цифры", {}, {u"Ничего", u"Цифры", u"Знаки", u"Циф.+Знаки"}},
        {L"ComboBox4", K::ComboBox, {183, 391, 65, 21}, u"Файл", {}, {u"Файл", u"Директория"}},
        {L"Button8", K::Button, {135, 413, 113, 21}, u"Переименовать", {}, {}},
        {L"GroupBox1", K::GroupBox, {kGroupLeft, kGroupTop, 249, 41}, u"Пустая строка\\Пароль\\Путь к файлу", {}, {}},
        {L"Edit4", K::SecretEdit, InGroup(16, 15, 209, 21), {}, {}, {}},
        {L"Button9", K::Button, InGroup(225, 24, 22, 17), u"...", u"Выбрать файл ключ", {}},
        {L"CheckBox1", K::CheckBox, InGroup(2, 10, 14, 17), u"CheckBox1", u"Скрыть пароль или путь к файлу ключу", {}},
        {L"CheckBox2",
         K::CheckBox,
         InGroup(2, 25, 16, 18),
         u"CheckBox2",
         u"Запомнить пароль или путь к файлу ключу",
         {}},
        {L"Button10", K::Button, InGroup(225, 8, 22, 17), u"-->", u"Записать текущий пароль в отдельный файл ключ", {}},
        {L"ComboBox5", K::ComboBox, {23, 439, 111, 21}, kExpanded, {}, {kCollapsed, kExpanded}},
        {L"Button11", K::Button, {0, 439, 20, 18}, u"<>", u"Используйте \"Сжать окно для востановления\"", {}},
    };
    // The reference points at the static table and stays valid for the program's life.
    return design;
}

// Compares the characters, not the pointers, so both names must be null-terminated.
bool IsNamed(const DesignControl& design, const wchar_t* name) { return std::wcscmp(design.name, name) == 0; }

bool TakesFocus(const DesignControl& design) {
    // Only labels, the folder label and the group box are left out; lists, pick lists, spin and
    // combo boxes all take the focus.
    return design.kind != ControlKind::Label && design.kind != ControlKind::FolderLabel &&
           design.kind != ControlKind::GroupBox;
}

const wchar_t* DesignName(Control control) {
    // Each Control the form addresses maps to the name of its entry in WindowDesign; controls the
    // form never addresses, such as Button1, have no Control value here.
    switch (control) {
        case Control::Label3:
            return L"Label3";
        case Control::Edit1:
            return L"Edit1";
        case Control::Edit2:
            return L"Edit2";
        case Control::Edit3:
            return L"Edit3";
        case Control::Edit4:
            return L"Edit4";
        case Control::RadioButton1:
            return L"RadioButton1";
        case Control::RadioButton2:
            return L"RadioButton2";
        case Control::FileListBox1:
            return L"FileListBox1";
        case Control::DirectoryListBox1:
            return L"DirectoryListBox1";
        case Control::DriveComboBox1:
            return L"DriveComboBox1";
        case Control::FilterComboBox1:
            return L"FilterComboBox1";
        case Control::Button3:
            return L"Button3";
        case Control::SpinEdit1:
            return L"SpinEdit1";
        case Control::ComboBox1:
            return L"ComboBox1";
        case Control::ComboBox2:
            return L"ComboBox2";
        case Control::ComboBox3:
            return L"ComboBox3";
        case Control::ComboBox4:
            return L"ComboBox4";
        case Control::ComboBox5:
            return L"ComboBox5";
        case Control::CheckBox1:
            return L"CheckBox1";
        case Control::CheckBox2:
            return L"CheckBox2";
    }
    // Reached only for a value that matches no case, such as one cast from an integer outside the
    // enumerators.
    return L"";
}

}  // namespace sorvane
