// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <limits>
#include <utility>

#include "folders/program_directory.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/panel/directory_list_box.h"
#include "ui/panel/drive_combo_box.h"
#include "ui/panel/file_list_box.h"
#include "ui/panel/folder_label.h"
#include "ui/qt_text.h"
#include "ui/screen_placement.h"
#include "ui/wayland_window_states.h"
#include "ui/widgets/editable_combo_box.h"
#include "ui/widgets/mouse_up_check_box.h"
#include "ui/widgets/range_spin_box.h"
#include "ui/widgets/secret_line_edit.h"
#include "ui/widgets/wheel_guard.h"

namespace sorvane {

namespace {

// Every control below is placed at fixed pixel coordinates inside a client area of this size, 516
// by 462.
constexpr QSize kDesignClientSize{516, 462};

// Names and places a control and hands back the same pointer with its own type, so a field of a
// derived type such as FolderLabel* can take the result directly.
template <typename Widget>
Widget* Place(Widget* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

// With no hint the tool tip is set to an empty string, which shows no tool tip.
QPushButton* Button(QWidget* parent, const QString& caption, const QString& hint = {}) {
    auto* button = new QPushButton(caption, parent);
    button->setToolTip(hint);
    return button;
}

}  // namespace

// The steps run in a fixed order: the fonts before any face is set, the face before any control is
// made, the controls before the form that works on them, the form before ConnectHandlers, which
// dereferences form_, and FormCreate last so that its changes meet connected handlers.
FormWindow::FormWindow(Dialogs& dialogs, std::optional<std::u16string> program_directory, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      dialogs_(dialogs) {
    // A test's own folder wins; otherwise the running executable's folder is used for the fonts
    // and for the form.
    const std::u16string program_folder = program_directory ? *program_directory : ProgramDirectory();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Sorvane 2.2"));
    RegisterShippedFonts(program_folder);
    MapPlainFaceUnlessShipped(ToQString(program_folder));
    // An 11 pixel font in the plain face, set on the window and application-wide before any
    // control takes its font.
    QFont font(kPlainFace);
    font.setPixelSize(11);
    setFont(font);
    // The program's face everywhere: in its file dialogs and tool tips too, and in the first layout
    // a line edit makes before it takes its widget's font (which would load the desktop's face for
    // nothing at every start).
    QApplication::setFont(font);
    // Only on Wayland does the window get this helper, created with the window as its argument.
    if (OnWayland()) new WaylandFixedSize(this);
    FixClientSize(kDesignClientSize);
    // A starting place at the top left; the form's start-up may move it, and the move at the end
    // brings any place back onto a screen.
    move(0, 0);
    CreateControls();
    form_ = std::make_unique<TForm1>(*this, program_folder);
    ConnectHandlers();
    // FormCreate runs through the form's Run, the same wrapper the button handlers use.
    form_->Run([this] { form_->FormCreate(); });
    // A stored place off every screen (a monitor unplugged, a damaged settings file) comes back.
    move(PlaceOnSomeScreen(pos(), {OuterWidth(), OuterHeight()}));
}

// form_ is destroyed when this body ends, before QWidget's own destructor deletes the children;
// cutting every child's connections to this window first means no signal sent during that deletion
// reaches a lambda holding the form.
FormWindow::~FormWindow() {
    // The controls go after the form: none of their last signals may reach it.
    for (QObject* control : findChildren<QObject*>()) control->disconnect(this);
}

// Every control is a child of the window or of GroupBox1, whose children take coordinates relative
// to the group box.
void FormWindow::CreateControls() {
    Label1 = Place(new QLabel(QStringLiteral("Введите ключ для записи"), this), "Label1", 2, 195, 132, 13);
    Label2 = Place(new QLabel(QStringLiteral("Подтвердите ключ для записи"), this), "Label2", 2, 232, 158, 13);
    Label4 = Place(new QLabel(QStringLiteral("Длина"), this), "Label4", 163, 186, 32, 13);
    Label3 = Place(new FolderLabel(this), "Label3", 2, 316, 115, 13);
    Label3->setToolTip(QStringLiteral("Щелкните здесь что бы скопировать имя папки в буфер обмена"));
    Label5 = Place(new QLabel(QStringLiteral("Если строка пустая, то ключи не (де)шифруются"), this), "Label5", 0, 0,
                   253, 13);
    Button1 =
        Place(Button(this, QStringLiteral("Скопировать ключ из файла в буфер обмена")), "Button1", 2, 95, 249, 30);
    // Both key boxes start with the same text, so KeysConfirmed passes until the user types.
    Edit1 = Place(new SecretLineEdit(QStringLiteral("123"), this), "Edit1", 2, 209, 249, 21);
    Edit2 = Place(new SecretLineEdit(QStringLiteral("123"), this), "Edit2", 2, 247, 249, 21);
    Button2 = Place(Button(this, QStringLiteral("Записать введенный ключ в текущий файл")), "Button2", 1, 271, 249, 26);
    RadioButton1 = Place(new QRadioButton(QStringLiteral("Скрыть пароль"), this), "RadioButton1", 2, 155, 113, 17);
    // Checked before ConnectHandlers runs, so no handler sees this change; the two radio buttons
    // share a parent and exclude each other.
    RadioButton1->setChecked(true);
    RadioButton2 = Place(new QRadioButton(QStringLiteral("Показать пароль"), this), "RadioButton2", 2, 172, 113, 17);
    FileListBox1 = Place(new FileListBox(this), "FileListBox1", 128, 330, 120, 60);
    DirectoryListBox1 = Place(new DirectoryListBox(this), "DirectoryListBox1", 2, 330, 120, 60);
    DriveComboBox1 = Place(new DriveComboBox(this), "DriveComboBox1", 1, 298, 120, 19);
    FilterComboBox1 = Place(new QComboBox(this), "FilterComboBox1", 135, 439, 113, 21);
    // One item per filter, in the order ParseFilter returns them, so an item's index is the index
    // FilterComboBox1Change receives.
    for (const FileFilter& filter : ParseFilter(kFileFilter)) FilterComboBox1->addItem(ToQString(filter.description));
    Button3 = Place(Button(this, QStringLiteral("Директория программы")), "Button3", 119, 298, 130, 19);
    Button4 = Place(Button(this, QStringLiteral("Сгенерировать пароль")), "Button4", 121, 155, 129, 25);
    SpinEdit1 = Place(new RangeSpinBox(this), "SpinEdit1", 201, 185, 49, 22);
    // A generated password is 1 to 255 characters long, 7 until the user changes it.
    SpinEdit1->setRange(1, 255);
    SpinEdit1->setValue(7);
    Button5 = Place(Button(this, QStringLiteral("Скопировать имя файла в буфер обмена")), "Button5", 2, 63, 249, 26);
    Button6 = Place(Button(this, QStringLiteral("Создать"), QStringLiteral("Создать файл или директорию")), "Button6",
                    0, 413, 65, 21);
    Edit3 = Place(new QLineEdit(QStringLiteral("Temp.key"), this), "Edit3", 2, 391, 176, 21);
    Edit3->setToolTip(QStringLiteral("Имя нового файла"));
    Button7 = Place(Button(this, QStringLiteral("Удалить"), QStringLiteral("Удалить выбранный файл или директорию")),
                    "Button7", 68, 413, 66, 21);
    // Shared by the three class boxes, whose item 0 is always the "none" choice.
    const QString nothing = QStringLiteral("Ничего");
    const QString capitals = QStringLiteral("Заглавные");
    const QString small = QStringLiteral("Строчные");
    // Constructed from the parent, the text shown at first, and the items in index order.
    ComboBox1 = Place(new EditableComboBox(this, QStringLiteral("Английские"),
                                           {nothing, QStringLiteral("Английские"), capitals, small}),
                      "ComboBox1", 2, 131, 81, 21);
    ComboBox2 = Place(new EditableComboBox(this, nothing, {nothing, QStringLiteral("Русские"), capitals, small}),
                      "ComboBox2", 89, 131, 81, 21);
    ComboBox3 = Place(
        new EditableComboBox(this, QStringLiteral("Цифры"),
                             {nothing, QStringLiteral("Цифры"), QStringLiteral("Знаки"), QStringLiteral("Циф.+Знаки")}),
        "ComboBox3", 176, 131, 74, 21);
    ComboBox4 = Place(
        new EditableComboBox(this, QStringLiteral("Файл"), {QStringLiteral("Файл"), QStringLiteral("Директория")}),
        "ComboBox4", 183, 391, 65, 21);
    Button8 = Place(Button(this, QStringLiteral("Переименовать")), "Button8", 135, 413, 113, 21);

    GroupBox1 =
        Place(new QGroupBox(QStringLiteral("Пустая строка\\Пароль\\Путь к файлу"), this), "GroupBox1", 2, 19, 249, 41);
    // The master field sits inside GroupBox1 with its button and the two check boxes.
    Edit4 = Place(new SecretLineEdit(GroupBox1), "Edit4", 16, 15, 209, 21);
    Button9 = Place(Button(GroupBox1, QStringLiteral("..."), QStringLiteral("Выбрать файл ключ")), "Button9", 225, 24,
                    22, 17);
    CheckBox1 = Place(new MouseUpCheckBox(QStringLiteral("CheckBox1"), GroupBox1), "CheckBox1", 2, 10, 14, 17);
    CheckBox1->setToolTip(QStringLiteral("Скрыть пароль или путь к файлу ключу"));
    CheckBox2 = Place(new MouseUpCheckBox(QStringLiteral("CheckBox2"), GroupBox1), "CheckBox2", 2, 25, 16, 18);
    CheckBox2->setToolTip(QStringLiteral("Запомнить пароль или путь к файлу ключу"));
    Button10 =
        Place(Button(GroupBox1, QStringLiteral("-->"), QStringLiteral("Записать текущий пароль в отдельный файл ключ")),
              "Button10", 225, 8, 22, 17);

    // The window-state box starts on the expanded item.
    ComboBox5 = Place(new EditableComboBox(this, ToQString(kExpanded), {ToQString(kCollapsed), ToQString(kExpanded)}),
                      "ComboBox5", 23, 439, 111, 21);
    Button11 = Place(Button(this, QStringLiteral("<>"), QStringLiteral("Используйте \"Сжать окно для востановления\"")),
                     "Button11", 0, 439, 20, 18);

    // Tab order as designed; the group box's own controls in theirs.
    const QList<QWidget*> order = {
        Button1,           Edit1,          Edit2,           Button2,   RadioButton1, RadioButton2, FileListBox1,
        DirectoryListBox1, DriveComboBox1, FilterComboBox1, Button3,   Button4,      SpinEdit1,    Button5,
        Button6,           Edit3,          Button7,         ComboBox1, ComboBox2,    ComboBox3,    ComboBox4,
        Button8,           GroupBox1,      Edit4,           Button9,   CheckBox1,    CheckBox2,    Button10,
        ComboBox5,         Button11};
    // Each control is chained to the next, so Tab walks the list in order; the last has no link
    // back to the first here.
    for (qsizetype i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
    NameControlsForScreenReaders();

    // These boxes ignore the wheel while unfocused, so scrolling over the window does not change a
    // setting.
    for (QWidget* box : std::initializer_list<QWidget*>{ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5,
                                                        DriveComboBox1, FilterComboBox1, SpinEdit1})
        IgnoreWheelUnlessFocused(box);
    // Keys and master key paths of any length: no silent cut at Qt's default of 32767 characters.
    for (QLineEdit* box : {Edit1, Edit2, Edit4}) box->setMaxLength(std::numeric_limits<int>::max());
}

// The lambdas hold a reference to *form_, which lives as long as the window; the destructor cuts
// these connections before form_ goes.
void FormWindow::ConnectHandlers() {
    TForm1& form = *form_;
    // Wraps a handler in a slot that does nothing while programmatic_ is set and otherwise runs
    // the handler inside the form's Run.
    const auto forward = [this, &form](void (TForm1::*handler)()) {
        return [this, &form, handler] {
            if (!programmatic_) form.Run([&form, handler] { (form.*handler)(); });
        };
    };
    const std::pair<QPushButton*, void (TForm1::*)()> buttons[] = {
        {Button1, &TForm1::Button1Click},   {Button2, &TForm1::Button2Click},  {Button3, &TForm1::Button3Click},
        {Button4, &TForm1::Button4Click},   {Button5, &TForm1::Button5Click},  {Button6, &TForm1::Button6Click},
        {Button7, &TForm1::Button7Click},   {Button8, &TForm1::Button8Click},  {Button9, &TForm1::Button9Click},
        {Button10, &TForm1::Button10Click}, {Button11, &TForm1::Button11Click}};
    // Each button's clicked signal goes to the handler with the same number.
    for (const auto& [button, handler] : buttons) connect(button, &QPushButton::clicked, this, forward(handler));
    connect(Label3, &FolderLabel::clicked, this, forward(&TForm1::Label3Click));
    // A copy request from the folder list goes to the label's Press, not to the form itself.
    connect(DirectoryListBox1, &DirectoryListBox::copyRequested, Label3, &FolderLabel::Press);
    // toggled fires for the button being unchecked too; only the newly checked one reaches the
    // form, and these two handlers are called directly, not through Run.
    connect(RadioButton1, &QRadioButton::toggled, this, [this, &form](bool checked) {
        if (checked && !programmatic_) form.RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this, &form](bool checked) {
        if (checked && !programmatic_) form.RadioButton2Click();
    });
    connect(CheckBox1, &MouseUpCheckBox::mouseUp, this, forward(&TForm1::CheckBox1MouseUp));
    // Fires for every edit of the text, typed or picked.
    connect(ComboBox5, &QComboBox::editTextChanged, this, forward(&TForm1::ComboBox5Change));
    // Picking the item already shown changes no text, and still applies its layout again.
    connect(ComboBox5, &QComboBox::activated, this, forward(&TForm1::ComboBox5Change));

    // The folder panel's events.
    connect(DirectoryListBox1, &DirectoryListBox::enterRequested, this,
            [&form](int line) { form.DirectoryListBox1Enter(line); });
    // The folder panel's row, drive and filter events are passed straight to the form with their
    // index, without the programmatic_ check or Run.
    connect(FileListBox1, &FileListBox::rowSelected, this, [&form](int row) { form.FileListBox1Select(row); });
    connect(DriveComboBox1, &QComboBox::activated, this, [&form](int index) { form.DriveComboBox1Change(index); });
    connect(FilterComboBox1, &QComboBox::activated, this, [&form](int index) { form.FilterComboBox1Change(index); });
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // A failed save is shown, and the window closes all the same: the user must be able to quit.
    form_->Run([this] { form_->FormClose(); });
    // Accepted unconditionally, after FormClose has run.
    event->accept();
}

}  // namespace sorvane
