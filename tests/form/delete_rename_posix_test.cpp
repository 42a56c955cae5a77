// SPDX-License-Identifier: GPL-3.0-or-later
// Deleting folders on the fake face where symbolic links lead elsewhere.
#include <filesystem>
#include <string>
#include <vector>

#include "form/form_fixture.h"

namespace sorvane::test_support {
namespace {

namespace fs = std::filesystem;

class DeleteThroughLinksTest : public FormTest {
protected:
    void Press(void (TForm1::*handler)()) {
        form().Run([&] { (form().*handler)(); });
    }
};

// A link inside a deleted folder goes alone; a folder opened below a link is not deleted through it.
TEST_F(DeleteThroughLinksTest, TheOutsideStaysWholeAndTheUserIsToldWhy) {
    StartInKeys();
    const fs::path keys = fs::canonical(Keys());
    face().SetItemIndex(Control::ComboBox4, 1);
    fs::create_directories(keys / "home");
    const fs::path outside = data_ / "outside";
    fs::create_directories(outside);
    WriteBytes(outside / "precious.key", "keep\r\n");
    fs::create_directories(keys / "home" / "deep" / "deeper");
    WriteBytes(keys / "home" / "deep" / "deeper" / "x.key", "x\r\n");
    fs::create_directory_symlink(outside, keys / "home" / "deep" / "link");
    form().OpenFolder(keys / "home");
    Press(&TForm1::Button7Click);
    EXPECT_EQ(form().Panel().Directory(), keys);
    EXPECT_FALSE(fs::exists(keys / "home"));
    EXPECT_EQ(ReadBytes(outside / "precious.key"), "keep\r\n");
    EXPECT_TRUE(face().errors.empty());

    // A folder opened below a link is not deleted through it, and the user is told why.
    fs::create_directories(outside / "sub");
    fs::create_directory_symlink(outside, keys / "via-link");
    form().OpenFolder(keys / "via-link" / "sub");
    Press(&TForm1::Button7Click);
    EXPECT_TRUE(fs::is_directory(outside / "sub"));
    ASSERT_EQ(face().informations.size(), 1u);
    EXPECT_NE(face().informations.back().find(u"символическую ссылку"), std::u16string::npos);
}

}  // namespace
}  // namespace sorvane::test_support
