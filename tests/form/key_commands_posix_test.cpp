// SPDX-License-Identifier: GPL-3.0-or-later
// The key commands with what POSIX systems have: FIFOs, and file modes.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "form/key_commands_fixture.h"

namespace sorvane::test_support {
namespace {

namespace fs = std::filesystem;

TEST_F(KeyCommandsTest, AnUnreadableMasterKeyFileEndsTheCommandBeforeAnythingChanges) {
    StartInKeys();
    ASSERT_EQ(::mkfifo((data_ / "pipe").c_str(), 0600), 0);
    Text(Control::Edit4) = data_.U16("pipe");
    SelectFile(u"a.key");
    SetKeys(u"k", u"k");
    Press(&TForm1::Button2Click);
    Press(&TForm1::Button1Click);
    ASSERT_EQ(face().errors.size(), 2u);
    EXPECT_NE(face().errors.front().find(u"pipe"), std::u16string::npos);
    EXPECT_EQ(KeyFile(), "old\r\n");
    EXPECT_EQ(Text(Control::Edit1), u"k");
}

// A new key file is the owner's alone from its birth.
TEST_F(KeyCommandsTest, ANewKeyFileIsOwnerOnly) {
    StartInKeys();
    SetKeys(u"k", u"k");
    Text(Control::Edit3) = u"new.key";
    Press(&TForm1::Button6Click);
    struct stat status {};
    ASSERT_EQ(::stat((Keys() / "new.key").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0077, 0u);
}

}  // namespace
}  // namespace sorvane::test_support
