// SPDX-License-Identifier: GPL-3.0-or-later
// Creating, deleting and renaming files and folders on the fake face, with real files in temporary
// folders.
#include <filesystem>
#include <string>
#include <vector>

#include "folders/path_names.h"
#include "form/form_fixture.h"

namespace sorvane::test_support {
namespace {

namespace fs = std::filesystem;

// Every command here runs through Press, which calls a TForm1 handler inside form().Run. The test
// then sees the handler's outcome as the face records it: messages, errors and the panel's folder.
class DeleteRenameCommandsTest : public FormTest {
protected:
    void Press(void (TForm1::*handler)()) {
        form().Run([&] { (form().*handler)(); });
    }
    // Returns a reference into the fake face's record, so assigning to it changes what the control
    // holds before a handler reads it.
    std::u16string& Text(Control control) { return face()[control].text; }
};

TEST_F(DeleteRenameCommandsTest, CreateDeleteAndRenameFolders) {
    StartInKeys();
    const fs::path keys = fs::canonical(Keys());
    // Item 1 of ComboBox4 is "Директория" in the fake face's design state, so the commands below
    // act on the folder rather than on a file.
    face().SetItemIndex(Control::ComboBox4, 1);
    Text(Control::Edit3).clear();
    // With Edit3 empty, the create command is refused with a single information message and
    // nothing is made.
    Press(&TForm1::Button6Click);
    EXPECT_EQ(face().informations, std::vector<std::u16string>{u"Имя директории не задано"});
    Text(Control::Edit3) = u"work";
    Press(&TForm1::Button6Click);
    // Pressing a second time with the same name adds no message, so informations is still expected
    // to hold one entry.
    Press(&TForm1::Button6Click);  // exists already: nothing happens
    EXPECT_TRUE(fs::is_directory(keys / "work"));
    EXPECT_EQ(face().informations.size(), 1u);
    // folder_lines are indented two blanks per depth. Cutting the leading blanks leaves the bare
    // name, and the new folder is expected as the last line.
    EXPECT_EQ(face().folder_lines.back().substr(face().folder_lines.back().find_first_not_of(u' ')), u"work");

    // Rename the open folder: the panel stands in its parent, the folder under its new name.
    form().OpenFolder(keys / "work");
    Text(Control::Edit3) = u"home";
    // Renaming the open folder leaves the panel in the parent, keys, rather than in the renamed
    // folder.
    Press(&TForm1::Button8Click);
    EXPECT_EQ(form().Panel().Directory(), keys);
    EXPECT_TRUE(fs::is_directory(keys / "home"));
    EXPECT_FALSE(fs::exists(keys / "work"));

    // Delete it with everything in it.
    fs::create_directories(keys / "home" / "deep" / "deeper");
    WriteBytes(keys / "home" / "deep" / "deeper" / "x.key", "x\r\n");
    form().OpenFolder(keys / "home");
    // In folder mode, Button7 removes the open folder with its nested folders and file, then the
    // panel moves to the parent without any error.
    Press(&TForm1::Button7Click);
    EXPECT_EQ(form().Panel().Directory(), keys);
    EXPECT_FALSE(fs::exists(keys / "home"));
    EXPECT_TRUE(face().errors.empty());
}

// Renaming a.key onto the existing b.key is expected to fail with one error, leave both files'
// bytes unchanged and keep the selection.
TEST_F(DeleteRenameCommandsTest, RenameOntoAnExistingNameFailsAndKeepsBoth) {
    fs::create_directories(Keys());
    WriteBytes(Keys() / "b.key", "B\r\n");
    StartInKeys("A\r\n");
    SelectFile(u"a.key");
    Text(Control::Edit3) = u"b.key";
    Press(&TForm1::Button8Click);
    EXPECT_EQ(face().errors, std::vector<std::u16string>{u"Невозможно переименовать файл! (возможно файл не выбран)"});
    EXPECT_EQ(ReadBytes(Keys() / "a.key"), "A\r\n");
    EXPECT_EQ(ReadBytes(Keys() / "b.key"), "B\r\n");
    EXPECT_FALSE(form().Panel().FileName().empty());  // not refreshed

    // Renaming to a free name succeeds and the list refreshes to b.key and c.key with no file
    // selected. The next press therefore repeats the same error, which brings errors to two.
    Text(Control::Edit3) = u"c.key";
    Press(&TForm1::Button8Click);
    EXPECT_EQ(face().files, (std::vector<std::u16string>{u"b.key", u"c.key"}));
    // Nothing selected: the rename error again.
    Press(&TForm1::Button8Click);
    EXPECT_EQ(face().errors.size(), 2u);
}

TEST_F(DeleteRenameCommandsTest, RenamingAFolderOntoAnExistingOneIsAnErrorNamingBoth) {
    StartInKeys();
    const fs::path keys = fs::canonical(Keys());
    fs::create_directories(keys / "one");
    fs::create_directories(keys / "two" / "inside");
    face().SetItemIndex(Control::ComboBox4, 1);
    form().OpenFolder(keys / "one");
    Text(Control::Edit3) = u"two";
    Press(&TForm1::Button8Click);
    ASSERT_EQ(face().errors.size(), 1u);
    EXPECT_TRUE(face().errors[0].starts_with(u"Невозможно переименовать директорию "));
    // The message is expected to contain the separator, then "one в ", so the source folder's path
    // comes before the destination in the text.
    EXPECT_NE(face().errors[0].find(PathSeparator() + std::u16string(u"one в ")), std::u16string::npos);
    EXPECT_EQ(form().Panel().Directory(), keys);  // the parent is open, renamed or not
    EXPECT_TRUE(fs::is_directory(keys / "one") && fs::is_directory(keys / "two" / "inside"));
}

TEST_F(DeleteRenameCommandsTest, DeleteAFileAndTheRefusals) {
    StartInKeys();
    Press(&TForm1::Button7Click);
    EXPECT_EQ(face().informations, std::vector<std::u16string>{u"Файл не выбран"});
    SelectFile(u"a.key");
    Press(&TForm1::Button7Click);
    EXPECT_FALSE(fs::exists(Keys() / "a.key"));
    EXPECT_TRUE(face().files.empty());

    // The root is never renamed.
    face().SetItemIndex(Control::ComboBox4, 1);
    // Opening the data root in folder mode makes the rename command refuse with an information
    // message, and the panel stays on the root.
    form().OpenFolder(DataRoot());
    Press(&TForm1::Button8Click);
    EXPECT_EQ(face().informations.back(), u"Нельзя переименовать корневую директорию");
    EXPECT_EQ(form().Panel().Directory(), fs::path(DataRoot()));
}

}  // namespace
}  // namespace sorvane::test_support
