// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and close with a folder name only POSIX systems allow.
#include <filesystem>
#include <string>
#include <vector>

#include "form/form_fixture.h"

namespace sorvane::test_support {
namespace {

namespace fs = std::filesystem;

class LifecyclePosixTest : public FormTest {
protected:
    // This is a plain substring search over the saved settings file.
    bool SettingsHave(const std::string& text) const { return ReadSettings().find(text) != std::string::npos; }
};

TEST_F(LifecyclePosixTest, AValueThatCannotBeWrittenIsSkippedAndTheOthersAreSaved) {
    // A folder name containing a line break is allowed only on POSIX systems.
    fs::create_directories(data_ / "line\nbreak");
    Start();
    form().OpenFolder(data_ / "line\nbreak");
    face().window.left = 33;
    face().window.top = 44;
    // Close keeps the face alive, so this reference can still read the close's messages.
    FakeFace& closing = face();
    Close();
    // The value Dir is skipped with one information, not an error. The other values are still
    // written, and no "Dir=" line appears at all.
    EXPECT_EQ(closing.informations,
              std::vector<std::u16string>{u"Параметр \"Dir\" не сохранен: его значение содержит перевод строки"});
    EXPECT_TRUE(closing.errors.empty());
    EXPECT_TRUE(SettingsHave("left=33\ntop=44\n"));
    EXPECT_TRUE(SettingsHave("Remember=0\n"));
    EXPECT_FALSE(SettingsHave("Dir="));
}

}  // namespace
}  // namespace sorvane::test_support
