// SPDX-License-Identifier: GPL-3.0-or-later
// The folder panel with what POSIX systems have: names that are bytes, links, $HOME, mount points,
// folders that cannot be listed.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fileio/path_text.h"
#include "form/folder_panel_fixture.h"
#include "text/unicode.h"

namespace sorvane::test_support {
namespace {

namespace fs = std::filesystem;

// Three files differ only in the bytes of their names, and the test expects two of them to be
// shown with the same text. Every command must therefore reach the file whose raw name the chosen
// row holds.
TEST_F(FolderPanelTest, NamesThatAreNotUtf8AreListedOnceAndActedOnExactly) {
    const fs::path keys = Keys();
    fs::create_directory(keys);
    const std::string cp1251 = "\xEA\xEB\xFE\xF7.key";
    const std::string lookalike = "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.key";
    const std::string utf8 = "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87.key";
    const std::vector<std::string> names{cp1251, lookalike, utf8};
    // Each file holds a distinct body, key0 to key2, so reading a file shows which one a command
    // touched.
    for (std::size_t i = 0; i < names.size(); ++i) WriteBytes(keys / names[i], "key" + std::to_string(i) + "\r\n");
    fs::create_directory(keys / "\xCF\xE0\xEF\xEA\xE0");  // "Папка" in Windows-1251
    Start().OpenFolder(keys);
    ASSERT_EQ(face().files.size(), 3u);
    // Two rows share their shown text, so a row cannot be found by what the list displays.
    EXPECT_EQ(std::count(face().files.begin(), face().files.end(), u"ключ.key"), 2);

    // Copy: each row gives its own file's key.
    std::vector<std::u16string> copied;
    // Each row is selected and copied in turn. The sorted result must hold all three keys, proving
    // that each row reaches a different file.
    for (int row = 0; row < 3; ++row) {
        form().FileListBox1Select(row);
        Press(&TForm1::Button1Click);
        copied.push_back(face()[Control::Edit1].text);
    }
    std::sort(copied.begin(), copied.end());
    EXPECT_EQ(copied, (std::vector<std::u16string>{u"key0", u"key1", u"key2"}));

    // Write into the entry that holds key0 (the Windows-1251 name): that file alone changes.
    int archived_row = -1;
    // The row is found by comparing the entry's raw name with the bytes of cp1251, since the shown
    // text cannot tell the rows apart.
    for (int row = 0; row < 3; ++row)
        if (form().Panel().Files()[static_cast<std::size_t>(row)].name == cp1251) archived_row = row;
    ASSERT_GE(archived_row, 0);
    form().FileListBox1Select(archived_row);
    // Edit1 and Edit2 are both set to "new" before Button2 writes. Only the selected file must
    // change.
    face()[Control::Edit1].text = face()[Control::Edit2].text = u"new";
    Press(&TForm1::Button2Click);
    EXPECT_EQ(ReadBytes(keys / cp1251), "new\r\n");
    EXPECT_EQ(ReadBytes(keys / lookalike), "key1\r\n");
    EXPECT_EQ(ReadBytes(keys / utf8), "key2\r\n");
    // The information message names the file by its shown text, not by its raw bytes.
    EXPECT_EQ(face().informations.back(), u"Пароль записан в файл ключ.key и скопирован в буфер обмена");

    // Rename and delete the same entry: the look-alikes stay.
    form().FileListBox1Select(archived_row);
    face()[Control::Edit3].text = u"renamed.key";
    // The rename reaches the selected raw name. The renamed file is then selected by its plain
    // name and deleted, and both look-alikes are expected to remain.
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
    // After Close and a new Start, the panel reopens the same raw path, so the bytes of the name
    // survive between runs.
    EXPECT_EQ(Start().Panel().Directory(), keys / "\xCF\xE0\xEF\xEA\xE0");
}

// The panel is expected to keep the link's path rather than its canonical target, both in
// Directory() and in Label3. The default mask lists only the two visible .key files.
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
    // From link/sub, the folder list shows "link" as the parent line, so this enters link again.
    // The delete below therefore acts on link.
    Enter(u"link");

    face().SetItemIndex(Control::ComboBox4, 1);
    Press(&TForm1::Button7Click);
    EXPECT_EQ(form().Panel().Directory(), link.parent_path());
    // std::filesystem::symlink_status looks at the link itself, so this checks that the link is
    // gone without following it.
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    // Six entries remain in the target: sub plus the five files MakeKeysFolder wrote.
    EXPECT_EQ(std::distance(fs::directory_iterator(keys), fs::directory_iterator()), 6);  // the tree is whole
    EXPECT_TRUE(fs::is_directory(keys / "sub"));
}

// HOME is pointed at a temporary folder and the drive list is given a temporary volume. Each case
// opens a folder and presses delete, then rename. Both must be refused with the listed messages,
// and the panel must stay put.
TEST_F(FolderPanelTest, TheHomeFolderAndTheVolumeRootsAreNeverDeletedOrRenamed) {
    const fs::path data = fs::canonical(data_.path());
    const fs::path home = data / "home";
    const fs::path volume = data / "volume";
    for (const fs::path& folder : {home, volume}) {
        fs::create_directories(folder / "keys");
        WriteBytes(folder / "keys" / "a.key", "x\r\n");
    }
    // HOME is saved so it can be set back after the cases.
    const char* saved = std::getenv("HOME");
    const std::string saved_home = saved != nullptr ? saved : "";
    ::setenv("HOME", home.c_str(), 1);
    // As the drive list offers a mounted volume.
    Start({u"/", DisplayText(volume)});
    face().SetItemIndex(Control::ComboBox4, 1);
    face()[Control::Edit3].text = u"renamed";
    const fs::path link_to_home = data / "to-home";
    // link_to_home points at data, so link_to_home/home reaches the home folder by a path that
    // runs through a link.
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
    // informations is cleared per case so that exactly the two refusals are compared.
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
    // After the refusals, the files under home and the volume are expected to still exist.
    for (const fs::path& folder : {home, volume}) EXPECT_TRUE(fs::exists(folder / "keys" / "a.key"));
    EXPECT_TRUE(face().errors.empty());
    // A folder inside them may go.
    form().OpenFolder(volume / "keys");
    Press(&TForm1::Button7Click);
    EXPECT_FALSE(fs::exists(volume / "keys"));
}

// Skipped when running as root, because a folder without read permission would still list.
TEST_F(FolderPanelTest, AWorkingFolderThatCannotBeListedStillOpensTheWindow) {
    if (::geteuid() == 0) GTEST_SKIP() << "root lists every folder";
    const fs::path locked = data_ / "locked";
    fs::create_directory(locked);
    // The locked folder is made the working folder before its permissions are narrowed, so Start
    // begins in a folder it can enter but cannot list.
    fs::current_path(locked);
    fs::permissions(locked, fs::perms::owner_exec);  // can be entered, not listed
    Start();
    // Owner permissions are restored right after Start, before any assertion can end the test
    // early.
    fs::permissions(locked, fs::perms::owner_all);
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    // The panel is expected to fall back to $HOME, with no error shown.
    EXPECT_EQ(form().Panel().Directory(), fs::path(home));
    EXPECT_TRUE(face().errors.empty());
}

}  // namespace
}  // namespace sorvane::test_support
