// SPDX-License-Identifier: GPL-3.0-or-later
// The folder panel's coupling and its commands, on the fake face.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fileio/path_text.h"
#include "folders/path_names.h"
#include "form/folder_panel_fixture.h"
#include "text/unicode.h"

namespace sorvane::test_support {
namespace {

namespace fs = std::filesystem;

// Opening the folder also makes it the process's current folder. The default mask lists only the
// two visible .key files, in name order, although b.key was written first.
TEST_F(FolderPanelTest, EnteringAFolderCouplesTheLists) {
    const fs::path keys = MakeKeysFolder();
    Start().OpenFolder(keys);
    EXPECT_EQ(fs::current_path(), keys);
    EXPECT_EQ(face().files, (std::vector<std::u16string>{u"a.key", u"b.key"}));
    // The folder's path, shortened where it is wider than the folder list (a long temporary folder).
    const std::u16string& label = face()[Control::Label3].text;
    EXPECT_TRUE(label == DisplayText(keys) || label.find(u"...") != std::u16string::npos) << Utf16ToUtf8(label);
    EXPECT_TRUE(label.ends_with(PathSeparator() + std::u16string(u"keys")));
    // The last line is "sub", indented one step deeper than every line above it, so the lines form
    // one chain from the root down through keys to sub.
    EXPECT_EQ(face().folder_lines.back(), std::u16string(2 * (face().folder_lines.size() - 1), u' ') + u"sub");
    // The current line is keys, the one just above sub.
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
    // Filter item 2 shows every file that is not hidden, including notes.txt and the file without
    // an extension.
    form().FilterComboBox1Change(2);
    EXPECT_EQ(face().files, (std::vector<std::u16string>{u"a.key", u"b.key", u"notes.txt", u"plain"}));
    SelectFile(u"plain");
    Press(&TForm1::Button5Click);
    EXPECT_EQ(face()[Control::Edit1].text, u"plain");
    // Filter item 1 is expected to show only notes.txt.
    form().FilterComboBox1Change(1);
    EXPECT_EQ(face().files, std::vector<std::u16string>{u"notes.txt"});
}

TEST_F(FolderPanelTest, TheSameOrAnEmptyFolderDoesNothingAndAMissingOneIsAnError) {
    const fs::path keys = MakeKeysFolder();
    Start().OpenFolder(keys);
    SelectFile(u"a.key");
    // An empty path and the folder already open both change nothing, which the kept selection
    // shows.
    form().OpenFolder(u"");
    form().OpenFolder(keys);
    EXPECT_FALSE(form().Panel().FileName().empty());
    // Called directly, a missing folder throws and the panel stays. Entered from the list below,
    // the same failure becomes an error message that names the folder.
    EXPECT_THROW(form().OpenFolder(keys / "gone"), std::exception);
    EXPECT_EQ(form().Panel().Directory(), keys);
    // Entered from the list, the error is shown and the panel stays.
    fs::remove(keys / "sub");
    Enter(u"sub");
    ASSERT_EQ(face().errors.size(), 1u);
    EXPECT_NE(face().errors[0].find(u"sub"), std::u16string::npos);
    EXPECT_EQ(form().Panel().Directory(), keys);
}

// Button3 opens the program folder. Pressed again while there, it keeps the selection rather than
// reopening the folder.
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

// Without a selection, Button5 only informs and leaves Edit1 as typed. With b.key selected, "b"
// goes to Edit1, Edit2 and the clipboard.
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

// Label3 copies the last name of the open folder. The root has no last name, so the whole root
// text is copied.
TEST_F(FolderPanelTest, Label3CopiesTheFolderNameAndTheRootWhole) {
    const fs::path keys = MakeKeysFolder();
    Start().OpenFolder(keys);
    Press(&TForm1::Label3Click);
    EXPECT_EQ(face()[Control::Edit1].text, u"keys");
    EXPECT_EQ(face().clipboard, u"keys");
    form().OpenFolder(DataRoot());
    Press(&TForm1::Label3Click);
    EXPECT_EQ(face()[Control::Edit1].text, DataRoot());
    EXPECT_EQ(face()[Control::Edit2].text, DataRoot());
    EXPECT_EQ(face().clipboard, DataRoot());
}

// The drive list is given the data root and the data folder. Both hold keys, and the data folder
// is expected as the one shown.
TEST_F(FolderPanelTest, TheDriveListShowsTheVolumeOfTheFolderAndOpensAnother) {
    const fs::path keys = MakeKeysFolder();
    const fs::path data = fs::canonical(data_.path());
    Start({DataRoot(), DisplayText(data)}).OpenFolder(keys);
    EXPECT_EQ(face().drives, (std::vector<std::u16string>{DataRoot(), DisplayText(data)}));
    EXPECT_EQ(face().drive_shown, 1);  // the longest root that holds the folder
    SelectFile(u"a.key");
    // The drive already shown: folder and selection stay.
    form().DriveComboBox1Change(1);
    EXPECT_EQ(form().Panel().Directory(), keys);
    EXPECT_EQ(form().Panel().FileName(), keys / "a.key");
    // Another: its root opens.
    form().DriveComboBox1Change(0);
    EXPECT_EQ(form().Panel().Directory(), fs::path(DataRoot()));
    EXPECT_EQ(face().drive_shown, 0);
}

// The second drive entry names a folder that was never made. Choosing it gives one error, and the
// panel and the shown drive stay as they were.
TEST_F(FolderPanelTest, ADriveThatCannotBeOpenedIsAnErrorAndTheShownOneStays) {
    const fs::path keys = MakeKeysFolder();
    Start({DataRoot(), DisplayText(data_.path() / "unplugged")}).OpenFolder(keys);
    form().DriveComboBox1Change(1);
    ASSERT_EQ(face().errors.size(), 1u);
    EXPECT_EQ(form().Panel().Directory(), keys);
    // drive_shown goes back to 0, the entry for the folder still open.
    EXPECT_EQ(face().drive_shown, 0);
}

// The label is expected either to replace middle folders with "..." between separators or to start
// with "...", and it always keeps the last name, keys.
TEST_F(FolderPanelTest, TheLabelShortensALongPathToTheFolderListsWidth) {
    const fs::path deep = data_ / "a-rather-long-folder-name" / "another-long-folder" / "keys";
    fs::create_directories(deep);
    Start().OpenFolder(deep);
    const std::u16string& label = face()[Control::Label3].text;
    const std::u16string separator(1, PathSeparator());
    EXPECT_TRUE(label.find(separator + u"..." + separator) != std::u16string::npos || label.starts_with(u"..."))
        << Utf16ToUtf8(label);
    EXPECT_TRUE(label.ends_with(separator + u"keys"));
    // At 6 pixels per character in the fake face, the label must fit the folder list's current
    // width.
    EXPECT_LE(face().TextWidth(Control::Label3, label), face()[Control::DirectoryListBox1].bounds.width);
    // Collapsed, the folder list is narrower, and so is the label.
    face()[Control::ComboBox5].text = u"Сжать окно";
    form().ComboBox5Change();
    // 120 is the folder list's design width in the fake face. At 6 pixels a character, the
    // collapsed label may hold at most 20 characters.
    EXPECT_LE(face().TextWidth(Control::Label3, face()[Control::Label3].text), 120);
    EXPECT_TRUE(face()[Control::Label3].text.ends_with(separator + u"keys"));
}

}  // namespace
}  // namespace sorvane::test_support
