// SPDX-License-Identifier: GPL-3.0-or-later
// sorvane.exe as a user and other programs of the session meet it: started from a folder of its
// own, worked through its controls from another process, its message boxes read and answered, its
// files, settings and clipboard checked afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "clipboard/secret_clipboard_windows.h"
#include "keystore/key_chain.h"
#include "keystore/key_file.h"
#include "keystore/remembered_master_field.h"
#include "support/temp_dir.h"
#include "text/unicode.h"
#include "ui_windows/remote_window.h"

namespace sorvane::test_support {
namespace {

namespace fs = std::filesystem;

// The suffix the program appends to its confirmation when the key also went to the clipboard;
// expected messages are built by appending it.
constexpr char16_t kCopied[] = u" и скопирован в буфер обмена";

// Converts a design name to UTF-8 for failure messages. The cast relies on wchar_t and char16_t
// both being 16-bit on Windows.
std::string Name(const wchar_t* name) { return Utf16ToUtf8(reinterpret_cast<const char16_t*>(name)); }

// Each test copies the program into program_ and gets an empty keys_ folder, which Start passes as
// the working folder. The settings file, sorvane.ini, appears next to the copied program.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An ASSERT in SetUp stops the test before its body runs, so a missing program folder
        // fails fast.
        const char* built = std::getenv("SORVANE_WINDOW_PROGRAM_DIR");
        ASSERT_NE(built, nullptr) << "run through run_window_tests.sh";
        fs::create_directories(program_);
        fs::create_directories(keys_);
        // Copies the executable and its two font files.
        for (const char* file : {"sorvane.exe", "pass.ttf", "tahoma.ttf"}) {
            fs::copy_file(fs::path(built) / file, program_ / file);
        }
    }

    // Each call starts a new process. The returned object terminates that process on destruction
    // if it is still running.
    std::unique_ptr<RemoteWindow> Start() { return std::make_unique<RemoteWindow>(program_ / "sorvane.exe", keys_); }

    // The file list's row showing the name; -1 when it is not listed.
    static int Row(const RemoteWindow& window, std::u16string_view name) {
        // Matches whole item texts only, so a name that is merely a prefix of an item does not
        // match.
        for (int row = 0; row < window.Count(L"FileListBox1"); ++row) {
            if (window.ItemText(L"FileListBox1", row) == name) return row;
        }
        return -1;
    }
    // An ASSERT in a void helper returns only from the helper. The calling test goes on after the
    // failure has been recorded.
    static void Select(const RemoteWindow& window, std::u16string_view name) {
        const int row = Row(window, name);
        ASSERT_GE(row, 0) << Utf16ToUtf8(name) << " is not listed";
        window.Pick(L"FileListBox1", row);
    }
    // Shows the key boxes, so that their texts can be read from here.
    static void ShowKeys(const RemoteWindow& window) { window.Click(L"RadioButton2"); }

    // A file in the key folder, by its UTF-8 name.
    fs::path Key(const std::string& name) const { return temp_ / ("keys/" + name); }
    // Whether the folder label shows this folder (shortened to the folder list's width, its last
    // component stays).
    static bool Shows(const RemoteWindow& window, const fs::path& folder) {
        // The label may be shortened, so only its end (a backslash and the folder's name) and its
        // first two characters are compared. For example, C:\...\keys must end in \keys and start
        // with C:.
        const std::u16string label = window.Text(L"Label3");
        const std::u16string last = u"\\" + folder.filename().u16string();
        return label.size() >= last.size() && label.compare(label.size() - last.size(), last.size(), last) == 0 &&
               label.substr(0, 2) == folder.u16string().substr(0, 2);
    }

    // The ini file is read as UTF-8 and converted, so values in Cyrillic can be searched for as
    // UTF-16.
    std::u16string Settings() const { return Utf8ToUtf16(ReadBytes(program_ / "sorvane.ini")); }

    // Members are initialised in declaration order, so temp_ exists before program_ and keys_ are
    // built from it.
    TempDir temp_;
    fs::path program_ = temp_ / "program";
    fs::path keys_ = temp_ / "keys";
};

// Right after start, this checks the texts, check states, selections, client size and control
// places, then that a plain close exits with 0.
TEST_F(WindowTest, startsInTheDesignState) {
    auto window = Start();
    EXPECT_EQ(window->Caption(), u"Sorvane 2.2");
    const struct {
        const wchar_t* name;
        std::u16string_view text;
    } texts[] = {
        {L"Label5", u"Если строка пустая, то ключи не (де)шифруются"},
        {L"Button1", u"Скопировать ключ из файла в буфер обмена"},
        {L"Button2", u"Записать введенный ключ в текущий файл"},
        {L"Button3", u"Директория программы"},
        {L"Button11", u"<>"},
        {L"GroupBox1", u"Пустая строка\\Пароль\\Путь к файлу"},
        {L"Edit3", u"Temp.key"},
        {L"Edit4", u""},
        {L"ComboBox1", u"Английские"},
        {L"ComboBox2", u"Ничего"},
        {L"ComboBox3", u"Цифры"},
        {L"ComboBox4", u"Файл"},
        {L"ComboBox5", u"Развернуть окно"},
        {L"FilterComboBox1", u"Key files (*.key)"},
        {L"SpinEdit1", u"7"},
        {L"Edit1", u""},  // masked: nothing for another process
    };
    // Each failure message names its control.
    for (const auto& [name, text] : texts) EXPECT_EQ(window->Text(name), text) << Name(name);
    EXPECT_TRUE(window->Checked(L"RadioButton1"));
    EXPECT_FALSE(window->Checked(L"CheckBox1"));
    EXPECT_EQ(window->Selected(L"ComboBox1"), 1);
    EXPECT_EQ(window->Selected(L"ComboBox4"), 0);
    // Expanded: 512 by 490 outside, the frame of the design around the client area.
    EXPECT_EQ(window->Client().cx, 504);
    EXPECT_EQ(window->Client().cy, 462);
    const struct {
        const wchar_t* name;
        Bounds bounds;
    } places[] = {
        {L"Button1", {2, 95, 249, 30}},
        {L"Edit1", {2, 209, 249, 21}},
        {L"Edit4", {18, 34, 209, 21}},
        {L"Button10", {227, 27, 22, 17}},
        {L"ComboBox4", {183, 391, 65, 21}},
        {L"DriveComboBox1", {255, 2, 120, 19}},
        {L"DirectoryListBox1", {255, 34, 247, 174}},
        {L"FileListBox1", {255, 214, 247, 243}},
    };
    for (const auto& [name, bounds] : places) {
        EXPECT_EQ(window->BoundsOf(name), bounds) << Name(name);
    }
    // The group box's controls lie above the group box.
    EXPECT_EQ(::ChildWindowFromPointEx(window->window(), POINT{100, 44}, CWP_SKIPINVISIBLE), window->Control(L"Edit4"));
    // At start the folder label shows the working folder, keys_.
    EXPECT_TRUE(Shows(*window, keys_));
    EXPECT_EQ(window->Close(), 0U);
}

// Starting from the focus at start, 28 Tab presses must visit the controls in design order and
// wrap round to Button1.
TEST_F(WindowTest, tabGoesThroughTheControlsInTheDesignsOrder) {
    auto window = Start();
    const std::vector<std::wstring> order = {
        L"Button1",           L"Edit1",          L"Edit2",           L"Button2",  L"RadioButton1", L"FileListBox1",
        L"DirectoryListBox1", L"DriveComboBox1", L"FilterComboBox1", L"Button3",  L"Button4",      L"SpinEdit1",
        L"Button5",           L"Button6",        L"Edit3",           L"Button7",  L"ComboBox1",    L"ComboBox2",
        L"ComboBox3",         L"ComboBox4",      L"Button8",         L"Edit4",    L"Button9",      L"CheckBox1",
        L"CheckBox2",         L"Button10",       L"ComboBox5",       L"Button11", L"Button1"};
    // The first entry is the focus before any key, so the list has one more entry than there are
    // presses.
    std::vector<std::wstring> visited = {window->FocusedControl()};
    for (std::size_t step = 1; step < order.size(); ++step) {
        window->PressKey(VK_TAB);
        visited.push_back(window->FocusedControl());
    }
    EXPECT_EQ(visited, order);
}

// Item 0 of ComboBox5 selects the narrow layout (client width 252). Each Button11 click then
// shifts the folder list's width: first 120 to 220, then 20, with the file list 230 wide.
TEST_F(WindowTest, windowModesAndTheListWidthTrade) {
    auto window = Start();
    window->Pick(L"ComboBox5", 0);
    EXPECT_EQ(window->Client().cx, 252);
    EXPECT_EQ(window->BoundsOf(L"DirectoryListBox1"), (Bounds{2, 330, 120, 60}));
    window->Click(L"Button11");
    EXPECT_EQ(window->BoundsOf(L"DirectoryListBox1"), (Bounds{2, 330, 220, 60}));
    EXPECT_EQ(window->BoundsOf(L"FileListBox1"), (Bounds{128, 330, 20, 60}));
    // The folder list lies over the file list, which it now covers.
    EXPECT_EQ(::ChildWindowFromPointEx(window->window(), POINT{135, 350}, CWP_SKIPINVISIBLE),
              window->Control(L"DirectoryListBox1"));
    window->Click(L"Button11");
    EXPECT_EQ(window->BoundsOf(L"DirectoryListBox1"), (Bounds{2, 330, 20, 60}));
    EXPECT_EQ(window->BoundsOf(L"FileListBox1"), (Bounds{20, 330, 230, 60}));
    // Typed: the layout changes when the text is exactly an item's.
    window->SetText(L"ComboBox5", u"");
    window->Type(L"ComboBox5", u"Развернуть окн");
    EXPECT_EQ(window->Client().cx, 252);
    window->Type(L"ComboBox5", u"о");
    EXPECT_EQ(window->Client().cx, 504);
    EXPECT_EQ(window->BoundsOf(L"FileListBox1"), (Bounds{255, 214, 247, 243}));
    window->Click(L"Button11");
    EXPECT_EQ(window->BoundsOf(L"DirectoryListBox1"), (Bounds{255, 34, 247, 174}));
}

TEST_F(WindowTest, maskedBoxesKeepTheirTextFromOtherProcesses) {
    auto window = Start();
    window->SetText(L"Edit1", u"secret one");
    window->SetText(L"Edit4", u"master");
    // Another process reads the masked box as empty, though it holds "secret one".
    EXPECT_EQ(window->Text(L"Edit1"), u"");
    wchar_t system_copy[64] = L"unchanged";
    ::InternalGetWindowText(window->Control(L"Edit1"), system_copy, 64);
    EXPECT_STREQ(system_copy, L"");
    EXPECT_EQ(window->Text(L"Edit4"), u"master");
    window->Click(L"CheckBox1");  // a mouse release masks it
    EXPECT_EQ(window->Text(L"Edit4"), u"");
    // Showing the keys unmasks Edit1, and its text reads back.
    ShowKeys(*window);
    EXPECT_EQ(window->Text(L"Edit1"), u"secret one");
    EXPECT_FALSE(window->Checked(L"RadioButton1"));  // one group: checking one clears the other
    // Going back to RadioButton1 masks Edit1 again.
    window->Click(L"RadioButton1");
    EXPECT_FALSE(window->Checked(L"RadioButton2"));
    EXPECT_EQ(window->Text(L"Edit1"), u"");
    window->Click(L"CheckBox1");
    EXPECT_EQ(window->Text(L"Edit4"), u"master");
}

TEST_F(WindowTest, maskedBoxesGiveOtherProcessesNoLengthNoCopyAndNoFontOfTheirOwn) {
    auto window = Start();
    const HWND box = window->Control(L"Edit1");
    window->SetText(L"Edit1", u"copied key");
    // A known clipboard text first, so a copy leaking out of the box would show as a change.
    PutTextOnClipboard(u"before");
    ::SendMessageW(box, EM_SETSEL, 0, -1);
    // Even with everything selected, the masked box reports zero line length and an empty
    // selection (start 0 and end 0 packed into 0).
    EXPECT_EQ(::SendMessageW(box, EM_LINELENGTH, 0, 0), 0);
    EXPECT_EQ(::SendMessageW(box, EM_GETSEL, 0, 0), 0);
    ::SendMessageW(box, WM_COPY, 0, 0);
    ::PostMessageW(box, WM_CHAR, 3, 0);  // a Ctrl+C without the key held
    // Lets the posted Ctrl+C character be handled before the clipboard is read.
    window->Settle();
    EXPECT_EQ(ClipboardText(), u"before");
    // A foreign WM_SETFONT is ignored, so the font handle stays the same.
    const LRESULT font = ::SendMessageW(box, WM_GETFONT, 0, 0);
    ::SendMessageW(box, WM_SETFONT, 0, TRUE);  // the system's readable font
    EXPECT_EQ(::SendMessageW(box, WM_GETFONT, 0, 0), font);

    // Shown, the box is an ordinary one, and what is copied out of it is still marked as a secret.
    ShowKeys(*window);
    // 10 is the length of "copied key".
    EXPECT_EQ(::SendMessageW(box, EM_LINELENGTH, 0, 0), 10);
    ::SendMessageW(box, EM_SETSEL, 0, -1);
    ::SendMessageW(box, WM_COPY, 0, 0);
    EXPECT_EQ(ClipboardText(), u"copied key");
    EXPECT_TRUE(ClipboardMarkedSecret());
}

// Parameter for CopyKeyTest; name becomes the instance's test name.
struct MasterCase {
    const char* name;
    std::u16string_view master;  // the key's master key
    bool from_file;              // the master field names a master key file
};

class CopyKeyTest : public WindowTest, public ::testing::WithParamInterface<MasterCase> {};

// a.key holds the key plain when the master is empty and encoded under the master otherwise. With
// from_file, the master goes into a file and the field holds that file's path.
TEST_P(CopyKeyTest, copiesTheSelectedKeyToTheBoxesAndTheClipboard) {
    const MasterCase& mode = GetParam();
    const std::u16string key = u"Ключ-42 key";
    WriteKeyLine(keys_ / "a.key", mode.master.empty() ? key : EncodeKey(key, mode.master));
    std::u16string field(mode.master);
    if (mode.from_file) {
        SaveMasterKeyFile(temp_ / "master.txt", mode.master);
        field = (temp_ / "master.txt").u16string();
    }
    auto window = Start();
    window->SetText(L"Edit4", field);
    Select(*window, u"a.key");
    window->Click(L"Button1");
    // A successful copy shows no message, so a short wait must find none.
    EXPECT_EQ(window->TakeMessage(300), std::nullopt);
    EXPECT_EQ(ClipboardText(), key);
    EXPECT_TRUE(ClipboardMarkedSecret());
    ShowKeys(*window);
    EXPECT_EQ(window->Text(L"Edit1"), key);
    EXPECT_EQ(window->Text(L"Edit2"), key);
}

// Each instance is named by its parameter's name.
INSTANTIATE_TEST_SUITE_P(MasterFieldModes, CopyKeyTest,
                         ::testing::Values(MasterCase{"emptyMasterField", u"", false},
                                           MasterCase{"typedMasterKey", u"мастер пароль", false},
                                           MasterCase{"masterKeyFile", u"from the file", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// TakeMessage also closes each box, so the next click is not stuck behind it.
TEST_F(WindowTest, keyCommandsWithoutASelectedFileSaySo) {
    auto window = Start();
    for (const wchar_t* button : {L"Button1", L"Button2", L"Button5"}) {
        window->Click(button);
        EXPECT_EQ(window->TakeMessage(), u"Файл не выбран");
    }
}

// The confirmation differs from the key only in one letter's case, so the comparison must be
// case-sensitive. A refused write leaves the file as it was.
TEST_F(WindowTest, writeRefusesUnconfirmedKeysAndWritesConfirmedOnes) {
    WriteKeyLine(keys_ / "a.key", u"old");
    auto window = Start();
    Select(*window, u"a.key");
    window->SetText(L"Edit1", u"new key");
    window->SetText(L"Edit2", u"new Key");
    window->Click(L"Button2");
    EXPECT_EQ(window->TakeMessage(), u"Пароль введен не верно - введите и подтвердите пароль");
    EXPECT_EQ(ReadKeyLine(keys_ / "a.key"), u"old");
    window->SetText(L"Edit2", u"new key");
    window->Click(L"Button2");
    EXPECT_EQ(window->TakeMessage(), u"Пароль записан в файл a.key" + std::u16string(kCopied));
    EXPECT_EQ(ReadKeyLine(keys_ / "a.key"), u"new key");
    EXPECT_EQ(ClipboardText(), u"new key");
}

// ComboBox4 item 0 makes Button6 create files and item 1 makes it create folders. An empty name
// gets its own message in each mode, while a new folder gets none.
TEST_F(WindowTest, createsFilesAndFolders) {
    auto window = Start();
    window->SetText(L"Edit3", u"");
    window->Click(L"Button6");
    EXPECT_EQ(window->TakeMessage(), u"Имя файла не задано");
    window->SetText(L"Edit3", u"Новый.key");
    window->SetText(L"Edit1", u"ключ");
    window->SetText(L"Edit2", u"ключ");
    window->Click(L"Button6");
    EXPECT_EQ(window->TakeMessage(), u"Пароль записан в новый файл Новый.key" + std::u16string(kCopied));
    EXPECT_EQ(ReadKeyLine(Key("Новый.key")), u"ключ");
    EXPECT_GE(Row(*window, u"Новый.key"), 0);
    window->Pick(L"ComboBox4", 1);
    window->SetText(L"Edit3", u"");
    window->Click(L"Button6");
    EXPECT_EQ(window->TakeMessage(), u"Имя директории не задано");
    window->SetText(L"Edit3", u"Папка");
    window->Click(L"Button6");
    EXPECT_EQ(window->TakeMessage(300), std::nullopt);
    EXPECT_TRUE(fs::is_directory(Key("Папка")));
}

// The length comes from SpinEdit1. 999 is limited to 255, and the spin edit then shows 255.
TEST_F(WindowTest, generatesAKeyOfTheChosenLengthIntoBothBoxes) {
    auto window = Start();
    ShowKeys(*window);
    window->SetText(L"SpinEdit1", u"12");
    window->Click(L"Button4");
    const std::u16string key = window->Text(L"Edit1");
    EXPECT_EQ(key.size(), 12U);
    EXPECT_EQ(window->Text(L"Edit2"), key);
    window->SetText(L"SpinEdit1", u"999");
    window->Click(L"Button4");
    EXPECT_EQ(window->Text(L"Edit1").size(), 255U);
    EXPECT_EQ(window->Text(L"SpinEdit1"), u"255");
}

// Renaming onto a taken name shows the system's reason and leaves the taken file as it was. A free
// name renames the file, and deleting removes it from disk and from the list.
TEST_F(WindowTest, renamesAndDeletesFilesAndFolders) {
    WriteKeyLine(keys_ / "a.key", u"a");
    WriteKeyLine(keys_ / "taken.key", u"t");
    fs::create_directories(keys_ / "sub");
    auto window = Start();
    Select(*window, u"a.key");
    window->SetText(L"Edit3", u"taken.key");
    window->Click(L"Button8");
    ASSERT_NE(window->TakeMessage(), std::nullopt);  // the system's reason: the name is taken
    EXPECT_EQ(ReadKeyLine(keys_ / "taken.key"), u"t");
    Select(*window, u"a.key");
    window->SetText(L"Edit3", u"b.key");
    window->Click(L"Button8");
    EXPECT_TRUE(fs::exists(keys_ / "b.key"));
    EXPECT_FALSE(fs::exists(keys_ / "a.key"));
    Select(*window, u"b.key");
    window->Click(L"Button7");
    EXPECT_EQ(window->TakeMessage(300), std::nullopt);
    EXPECT_FALSE(fs::exists(keys_ / "b.key"));
    EXPECT_EQ(Row(*window, u"b.key"), -1);

    // FAIL only returns from the lambda; the failure is still recorded for the test.
    const auto enter = [&](std::u16string_view name) {
        for (int line = 0; line < window->Count(L"DirectoryListBox1"); ++line) {
            if (window->ItemText(L"DirectoryListBox1", line) == name) return window->EnterLine(line);
        }
        FAIL() << Utf16ToUtf8(name) << " is not listed";
    };
    enter(u"sub");
    EXPECT_TRUE(Shows(*window, keys_ / "sub"));
    // A folder is renamed from its parent, where the panel then stays.
    window->Pick(L"ComboBox4", 1);
    window->SetText(L"Edit3", u"sub2");
    window->Click(L"Button8");
    EXPECT_TRUE(fs::is_directory(keys_ / "sub2"));
    EXPECT_TRUE(Shows(*window, keys_));
    enter(u"sub2");
    // Deleting the folder from inside it brings the panel back to keys_, which still exists.
    window->Click(L"Button7");
    EXPECT_FALSE(fs::exists(keys_ / "sub2"));
    EXPECT_TRUE(fs::is_directory(keys_));
    EXPECT_TRUE(Shows(*window, keys_));
}

// Button5 copies the selected file's name without extension. A click on Label3 copies the shown
// folder's name and also fills Edit1.
TEST_F(WindowTest, folderNamesGoToTheBoxesAndTheClipboard) {
    WriteKeyLine(keys_ / "mail.key", u"x");
    auto window = Start();
    Select(*window, u"mail.key");
    window->Click(L"Button5");
    EXPECT_EQ(ClipboardText(), u"mail");
    window->ClickLabel(L"Label3");
    EXPECT_EQ(ClipboardText(), u"keys");
    ShowKeys(*window);
    EXPECT_EQ(window->Text(L"Edit1"), u"keys");
    window->Pick(L"FilterComboBox1", 2);
    EXPECT_EQ(window->Count(L"FileListBox1"), 1);
}

// The key is encoded under "мастер". Button10 saves that master to a file through the save dialog,
// and Button9 chooses it through the open dialog. Copying the key with the file's path in the
// field must give the key back whole.
TEST_F(WindowTest, masterKeyFileSavedAndChosenThroughTheSystemDialogs) {
    const std::u16string key = u"ключ под мастером";
    WriteKeyLine(keys_ / "a.key", EncodeKey(key, u"мастер"));
    auto window = Start();
    window->SetText(L"Edit4", u"мастер");
    window->Click(L"Button10");
    ASSERT_TRUE(window->AnswerFileDialog(temp_ / "master.txt"));
    EXPECT_TRUE(fs::exists(temp_ / "master.txt"));
    // Cancelled: the master field stays as it was.
    window->Click(L"Button9");
    ASSERT_TRUE(window->AnswerFileDialog(std::nullopt));
    EXPECT_EQ(window->Text(L"Edit4"), u"мастер");
    window->Click(L"Button9");
    ASSERT_TRUE(window->AnswerFileDialog(temp_ / "master.txt"));
    EXPECT_EQ(window->Text(L"Edit4"), (temp_ / "master.txt").u16string());
    // The saved file holds the master key: a key under it copies back whole.
    Select(*window, u"a.key");
    window->Click(L"Button1");
    EXPECT_EQ(ClipboardText(), key);
}

// The posted WM_CLOSE waits behind the open message box, so the program still runs after Settle.
// It ends only once TakeMessage answers the box, and it writes sorvane.ini on the way.
TEST_F(WindowTest, aCloseAskedForInsideAMessageBoxComesAfterIt) {
    auto window = Start();
    window->Click(L"Button1");  // "Файл не выбран", and the handler waits in the box
    ::PostMessageW(window->window(), WM_CLOSE, 0, 0);
    window->Settle();
    EXPECT_TRUE(window->Running());
    EXPECT_EQ(window->TakeMessage(), u"Файл не выбран");
    // Waits at most 200 × 50 ms for the program to end.
    for (int waited = 0; waited < 200 && window->Running(); ++waited) ::Sleep(50);
    EXPECT_FALSE(window->Running());
    EXPECT_TRUE(fs::exists(program_ / "sorvane.ini"));
}

// The end-of-session messages are sent with timeouts while a box is up. The settings must already
// be on disk when they return, and the box is still there to be answered afterwards.
TEST_F(WindowTest, theSessionsEndSavesTheSettingsEvenInsideAMessageBox) {
    auto window = Start();
    window->Click(L"CheckBox2");
    window->SetText(L"Edit4", u"remembered");
    window->Click(L"Button1");  // a message box is up
    ::SendMessageTimeoutW(window->window(), WM_QUERYENDSESSION, 0, 0, SMTO_NORMAL, 10000, nullptr);
    ::SendMessageTimeoutW(window->window(), WM_ENDSESSION, TRUE, 0, SMTO_NORMAL, 10000, nullptr);
    const std::u16string settings = Settings();
    EXPECT_NE(settings.find(u"Remember=1"), std::u16string::npos) << Utf16ToUtf8(settings);
    EXPECT_EQ(window->TakeMessage(), u"Файл не выбран");
}

// The first run sets options and closes. The second run must restore the narrow layout, the
// remembered flag and a masked master field.
TEST_F(WindowTest, settingsAreWrittenAtCloseAndRestoredAtStart) {
    {
        auto window = Start();
        window->Click(L"CheckBox2");
        window->Click(L"CheckBox1");
        window->SetText(L"Edit4", u"мастер");
        window->Pick(L"ComboBox5", 0);
        EXPECT_EQ(window->Close(), 0U);
    }
    const std::u16string settings = Settings();
    for (std::u16string_view line : {u"[FORM1]", u"WindowState=Сжать окно", u"HidePass1=1", u"Remember=1"}) {
        EXPECT_NE(settings.find(line), std::u16string::npos) << Utf16ToUtf8(line) << " in\n" << Utf16ToUtf8(settings);
    }
    EXPECT_NE(settings.find(u"Password="), std::u16string::npos);
    // The remembered master is stored, but not as its plain text.
    EXPECT_EQ(settings.find(u"мастер"), std::u16string::npos);
    auto window = Start();
    EXPECT_EQ(window->Client().cx, 252);
    EXPECT_TRUE(window->Checked(L"CheckBox2"));
    // The restored master reads as empty while masked; unmasking it shows the remembered text.
    EXPECT_EQ(window->Text(L"Edit4"), u"");  // restored masked
    window->Click(L"CheckBox1");
    EXPECT_EQ(window->Text(L"Edit4"), u"мастер");
}

}  // namespace
}  // namespace sorvane::test_support
