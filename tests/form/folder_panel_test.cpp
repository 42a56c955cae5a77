// SPDX-License-Identifier: GPL-3.0-or-later
// The folder panel's coupling and its commands, on the fake face.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fileio/path_text.h"
#include "form/form_fixture.h"
#include "text/unicode.h"

namespace sorvane::test_support {
namespace {

namespace fs = std::filesystem;

class FolderPanelTest : public FormTest {
protected:
    // A folder with key files, a text file, a file without extension, a hidden file and a subfolder.
    fs::path MakeKeysFolder() {
        fs::create_directories(Keys() / "sub");
        for (const char* name : {"b.key", "a.key", "notes.txt", "plain", ".hidden.key"})
            WriteBytes(Keys() / name, "x\r\n");
        return fs::canonical(Keys());
    }

    // Enters a folder of the folder list by its shown name, as a double click or Enter does.
    void Enter(const std::u16string& name) {
        const auto& lines = face().folder_lines;
        const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::u16string& line) {
            return line.substr(line.find_first_not_of(u' ')) == name;
        });
        ASSERT_NE(found, lines.end());
        form().DirectoryListBox1Enter(static_cast<int>(found - lines.begin()));
    }

    // Runs a handler as a face does: an escaping error goes to the error box.
    void Press(void (TForm1::*handler)()) {
        form().Run([&] { (form().*handler)(); });
    }
};

TEST_F(FolderPanelTest, NamesThatAreNotUtf8AreListedOnceAndActedOnExactly) {
    const fs::path keys = Keys();
    fs::create_directory(keys);
    const std::string cp1251 = "\xEA\xEB\xFE\xF7.key";
    const std::string lookalike = "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.key";
    const std::string utf8 = "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87.key";
    const std::vector<std::string> names{cp1251, lookalike, utf8};
    for (std::size_t i = 0; i < names.size(); ++i) WriteBytes(keys / names[i], "key" + std::to_string(i) + "\r\n");
    fs::create_directory(keys / "\xCF\xE0\xEF\xEA\xE0");  // "Папка" in Windows-1251
    Start().OpenFolder(keys);
    ASSERT_EQ(face().files.size(), 3u);
    EXPECT_EQ(std::count(face().files.begin(), face().files.end(), u"ключ.key"), 2);

    // Copy: each row gives its own file's key.
    std::vector<std::u16string> copied;
    for (int row = 0; row < 3; ++row) {
        form().FileListBox1Select(row);
        Press(&TForm1::Button1Click);
        copied.push_back(face()[Control::Edit1].text);
    }
    std::sort(copied.begin(), copied.end());
    EXPECT_EQ(copied, (std::vector<std::u16string>{u"key0", u"key1", u"key2"}));

    // Write into the entry that holds key0 (the Windows-1251 name): that file alone changes.
    int archived_row = -1;
    for (int row = 0; row < 3; ++row)
        if (form().Panel().Files()[static_cast<std::size_t>(row)].name == cp1251) archived_row = row;
    ASSERT_GE(archived_row, 0);
    form().FileListBox1Select(archived_row);
    face()[Control::Edit1].text = face()[Control::Edit2].text = u"new";
    Press(&TForm1::Button2Click);
    EXPECT_EQ(ReadBytes(keys / cp1251), "new\r\n");
    EXPECT_EQ(ReadBytes(keys / lookalike), "key1\r\n");
    EXPECT_EQ(ReadBytes(keys / utf8), "key2\r\n");
    EXPECT_EQ(face().informations.back(), u"Пароль записан в файл ключ.key и скопирован в буфер обмена");

    // Rename and delete the same entry: the look-alikes stay.
    form().FileListBox1Select(archived_row);
    face()[Control::Edit3].text = u"renamed.key";
    Press(&TForm1::Button8Click);
    EXPECT_FALSE(fs::exists(keys / cp1251));
    EXPECT_EQ(ReadBytes(keys / "renamed.key"), "new\r\n");
    SelectFile(u"renamed.key");
    Press(&TForm1::Button7Click);
    EXPECT_FALSE(fs::exists(keys / "renamed.key"));
    EXPECT_TRUE(fs::exists(keys / lookalike) && fs::exists(keys / utf8));

    // Such a folder can be entered, and comes back after a restart.
    Enter(u"Папка");
    EXPECT_EQ(form().Panel().Directory(), keys / "\xCF\xE0\xEF\xEA\xE0");
    EXPECT_TRUE(face().errors.empty());
    Close();
    EXPECT_EQ(Start().Panel().Directory(), keys / "\xCF\xE0\xEF\xEA\xE0");
}

TEST_F(FolderPanelTest, EnteringAFolderCouplesTheLists) {
    const fs::path keys = MakeKeysFolder();
    Start().OpenFolder(keys);
    EXPECT_EQ(fs::current_path(), keys);
    EXPECT_EQ(face().files, (std::vector<std::u16string>{u"a.key", u"b.key"}));
    EXPECT_EQ(face()[Control::Label3].text, DisplayText(keys));
    EXPECT_EQ(face().folder_lines.back(), std::u16string(2 * (face().folder_lines.size() - 1), u' ') + u"sub");
    EXPECT_EQ(face().current_folder_line, static_cast<int>(face().folder_lines.size()) - 2);

    SelectFile(u"b.key");
    EXPECT_EQ(form().Panel().FileName(), keys / "b.key");
    // Entering the subfolder clears the selection; so does coming back.
    Enter(u"sub");
    EXPECT_EQ(form().Panel().Directory(), keys / "sub");
    EXPECT_TRUE(form().Panel().FileName().empty());
    EXPECT_EQ(face().selected_file, -1);
    Enter(u"keys");
    EXPECT_EQ(form().Panel().Directory(), keys);
    EXPECT_TRUE(form().Panel().FileName().empty());
}

TEST_F(FolderPanelTest, TheFilterListChangesTheMask) {
    const fs::path keys = MakeKeysFolder();
    Start().OpenFolder(keys);
    form().FilterComboBox1Change(2);
    EXPECT_EQ(face().files, (std::vector<std::u16string>{u"a.key", u"b.key", u"notes.txt", u"plain"}));
    SelectFile(u"plain");
    Press(&TForm1::Button5Click);
    EXPECT_EQ(face()[Control::Edit1].text, u"plain");
    form().FilterComboBox1Change(1);
    EXPECT_EQ(face().files, std::vector<std::u16string>{u"notes.txt"});
}

TEST_F(FolderPanelTest, TheSameOrAnEmptyFolderDoesNothingAndAMissingOneIsAnError) {
    const fs::path keys = MakeKeysFolder();
    Start().OpenFolder(keys);
    SelectFile(u"a.key");
    form().OpenFolder(u"");
    form().OpenFolder(keys);
    EXPECT_FALSE(form().Panel().FileName().empty());
    EXPECT_THROW(form().OpenFolder(keys / "gone"), std::exception);
    EXPECT_EQ(form().Panel().Directory(), keys);
    // Entered from the list, the error is shown and the panel stays.
    fs::remove(keys / "sub");
    Enter(u"sub");
    ASSERT_EQ(face().errors.size(), 1u);
    EXPECT_NE(face().errors[0].find(u"sub"), std::u16string::npos);
    EXPECT_EQ(form().Panel().Directory(), keys);
}

TEST_F(FolderPanelTest, Button3GoesToTheProgramFolderAndKeepsTheSelectionThere) {
    WriteBytes(program_ / "m.key", "x\r\n");
    Start();
    Press(&TForm1::Button3Click);
    const fs::path program = fs::canonical(program_.path());
    EXPECT_EQ(form().Panel().Directory(), program);
    SelectFile(u"m.key");
    Press(&TForm1::Button3Click);
    EXPECT_EQ(form().Panel().FileName(), program / "m.key");
}

TEST_F(FolderPanelTest, Button5CopiesTheNameWithoutExtension) {
    const fs::path keys = MakeKeysFolder();
    Start().OpenFolder(keys);
    face()[Control::Edit1].text = u"typed";
    Press(&TForm1::Button5Click);
    EXPECT_EQ(face().informations, std::vector<std::u16string>{u"Файл не выбран"});
    EXPECT_EQ(face()[Control::Edit1].text, u"typed");
    SelectFile(u"b.key");
    Press(&TForm1::Button5Click);
    EXPECT_EQ(face()[Control::Edit1].text, u"b");
    EXPECT_EQ(face()[Control::Edit2].text, u"b");
    EXPECT_EQ(face().clipboard, u"b");
    EXPECT_FALSE(face().clipboard_secret);  // a name, not a key
}

TEST_F(FolderPanelTest, Label3CopiesTheFolderNameAndTheRootWhole) {
    const fs::path keys = MakeKeysFolder();
    Start().OpenFolder(keys);
    Press(&TForm1::Label3Click);
    EXPECT_EQ(face()[Control::Edit1].text, u"keys");
    EXPECT_EQ(face().clipboard, u"keys");
    form().OpenFolder("/");
    Press(&TForm1::Label3Click);
    EXPECT_EQ(face()[Control::Edit1].text, u"/");
    EXPECT_EQ(face()[Control::Edit2].text, u"/");
    EXPECT_EQ(face().clipboard, u"/");
}

TEST_F(FolderPanelTest, TheDriveListShowsTheVolumeOfTheFolderAndOpensAnother) {
    const fs::path keys = MakeKeysFolder();
    const fs::path data = fs::canonical(data_.path());
    Start({u"/", DisplayText(data)}).OpenFolder(keys);
    EXPECT_EQ(face().drives, (std::vector<std::u16string>{u"/", DisplayText(data)}));
    EXPECT_EQ(face().drive_shown, 1);  // the longest root that holds the folder
    SelectFile(u"a.key");
    // The drive already shown: folder and selection stay.
    form().DriveComboBox1Change(1);
    EXPECT_EQ(form().Panel().Directory(), keys);
    EXPECT_EQ(form().Panel().FileName(), keys / "a.key");
    // Another: its root opens.
    form().DriveComboBox1Change(0);
    EXPECT_EQ(form().Panel().Directory(), fs::path("/"));
    EXPECT_EQ(face().drive_shown, 0);
}

TEST_F(FolderPanelTest, ADriveThatCannotBeOpenedIsAnErrorAndTheShownOneStays) {
    const fs::path keys = MakeKeysFolder();
    Start({u"/", DisplayText(data_.path() / "unplugged")}).OpenFolder(keys);
    form().DriveComboBox1Change(1);
    ASSERT_EQ(face().errors.size(), 1u);
    EXPECT_EQ(form().Panel().Directory(), keys);
    EXPECT_EQ(face().drive_shown, 0);
}

TEST_F(FolderPanelTest, AFolderEnteredThroughALinkKeepsItsPathAndOnlyTheLinkIsDeleted) {
    const fs::path keys = MakeKeysFolder();
    const fs::path link = fs::canonical(data_.path()) / "link";
    fs::create_directory_symlink(keys, link);
    Start().OpenFolder(link);
    EXPECT_EQ(form().Panel().Directory(), link);
    EXPECT_EQ(face()[Control::Label3].text, DisplayText(link));
    EXPECT_EQ(face().files, (std::vector<std::u16string>{u"a.key", u"b.key"}));
    Enter(u"sub");
    EXPECT_EQ(form().Panel().Directory(), link / "sub");
    Enter(u"link");

    face().SetItemIndex(Control::ComboBox4, 1);
    Press(&TForm1::Button7Click);
    EXPECT_EQ(form().Panel().Directory(), link.parent_path());
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    EXPECT_EQ(std::distance(fs::directory_iterator(keys), fs::directory_iterator()), 6);  // the tree is whole
    EXPECT_TRUE(fs::is_directory(keys / "sub"));
}

TEST_F(FolderPanelTest, TheHomeFolderAndTheVolumeRootsAreNeverDeletedOrRenamed) {
    const fs::path data = fs::canonical(data_.path());
    const fs::path home = data / "home";
    const fs::path volume = data / "volume";
    for (const fs::path& folder : {home, volume}) {
        fs::create_directories(folder / "keys");
        WriteBytes(folder / "keys" / "a.key", "x\r\n");
    }
    const char* saved = std::getenv("HOME");
    const std::string saved_home = saved != nullptr ? saved : "";
    ::setenv("HOME", home.c_str(), 1);
    // As the drive list offers a mounted volume.
    Start({u"/", DisplayText(volume)});
    face().SetItemIndex(Control::ComboBox4, 1);
    face()[Control::Edit3].text = u"renamed";
    const fs::path link_to_home = data / "to-home";
    fs::create_directory_symlink(data, link_to_home);
    const struct {
        fs::path folder;  // entered as typed
        std::u16string refusal_to_delete, refusal_to_rename;
    } cases[] = {
        {home, u"Нельзя удалить домашнюю директорию", u"Нельзя переименовать домашнюю директорию"},
        {home.string() + "/", u"Нельзя удалить домашнюю директорию", u"Нельзя переименовать домашнюю директорию"},
        // The same folder by another path, through a link above it.
        {link_to_home / "home", u"Нельзя удалить домашнюю директорию", u"Нельзя переименовать домашнюю директорию"},
        {volume, u"Нельзя удалить точку монтирования", u"Нельзя переименовать точку монтирования"},
        {"/", u"Нельзя удалить корневую директорию", u"Нельзя переименовать корневую директорию"},
    };
    for (const auto& c : cases) {
        form().OpenFolder(c.folder);
        const fs::path shown = form().Panel().Directory();
        face().informations.clear();
        Press(&TForm1::Button7Click);
        Press(&TForm1::Button8Click);
        EXPECT_EQ(face().informations, (std::vector<std::u16string>{c.refusal_to_delete, c.refusal_to_rename}))
            << c.folder;
        EXPECT_EQ(form().Panel().Directory(), shown);
    }
    ::setenv("HOME", saved_home.c_str(), 1);
    for (const fs::path& folder : {home, volume}) EXPECT_TRUE(fs::exists(folder / "keys" / "a.key"));
    EXPECT_TRUE(face().errors.empty());
    // A folder inside them may go.
    form().OpenFolder(volume / "keys");
    Press(&TForm1::Button7Click);
    EXPECT_FALSE(fs::exists(volume / "keys"));
}

TEST_F(FolderPanelTest, AWorkingFolderThatCannotBeListedStillOpensTheWindow) {
    if (::geteuid() == 0) GTEST_SKIP() << "root lists every folder";
    const fs::path locked = data_ / "locked";
    fs::create_directory(locked);
    fs::current_path(locked);
    fs::permissions(locked, fs::perms::owner_exec);  // can be entered, not listed
    Start();
    fs::permissions(locked, fs::perms::owner_all);
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(form().Panel().Directory(), fs::path(home));
    EXPECT_TRUE(face().errors.empty());
}

TEST_F(FolderPanelTest, TheLabelShortensALongPathToTheFolderListsWidth) {
    const fs::path deep = data_ / "a-rather-long-folder-name" / "another-long-folder" / "keys";
    fs::create_directories(deep);
    Start().OpenFolder(deep);
    const std::u16string& label = face()[Control::Label3].text;
    EXPECT_TRUE(label.starts_with(u"/.../") || label.starts_with(u"...")) << Utf16ToUtf8(label);
    EXPECT_TRUE(label.ends_with(u"/keys"));
    EXPECT_LE(face().TextWidth(Control::Label3, label), face()[Control::DirectoryListBox1].bounds.width);
    // Collapsed, the folder list is narrower, and so is the label.
    face()[Control::ComboBox5].text = u"Сжать окно";
    form().ComboBox5Change();
    EXPECT_LE(face().TextWidth(Control::Label3, face()[Control::Label3].text), 120);
    EXPECT_TRUE(face()[Control::Label3].text.ends_with(u"/keys"));
}

}  // namespace
}  // namespace sorvane::test_support
