// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and close on the fake face: settings through close and start, first run, damaged and
// untrusted files, and start-up after an error.
#include <filesystem>
#include <string>
#include <vector>

#include "cipher/builtin_chain.h"
#include "fileio/path_text.h"
#include "form/form_fixture.h"
#include "support/access.h"
#include "text/unicode.h"

namespace sorvane::test_support {
namespace {

namespace fs = std::filesystem;

class LifecycleTest : public FormTest {
protected:
    std::u16string& Text(Control control) { return face()[control].text; }
    bool Checked(Control control) { return face()[control].checked; }
    // This is a plain substring search over the saved settings file.
    bool SettingsHave(const std::string& text) const { return ReadSettings().find(text) != std::string::npos; }
};

TEST_F(LifecycleTest, FirstRunShowsTheDesignStateAndCloseCreatesTheFile) {
    Start();
    // With no settings file, the form starts at 0,0 with a size of 512×490 and shows the designed
    // start items.
    EXPECT_EQ(face().window, (Bounds{0, 0, 512, 490}));
    EXPECT_EQ(Text(Control::ComboBox5), u"Развернуть окно");
    EXPECT_EQ(form().Panel().Directory(), fs::current_path());
    EXPECT_FALSE(Checked(Control::CheckBox1));
    EXPECT_FALSE(Checked(Control::CheckBox2));
    EXPECT_TRUE(Text(Control::Edit4).empty());
    // The start items, and the typed keys masked.
    EXPECT_EQ(face()[Control::ComboBox1].index, 1);
    EXPECT_EQ(face()[Control::ComboBox2].index, 0);
    EXPECT_EQ(face()[Control::ComboBox3].index, 1);
    EXPECT_EQ(face()[Control::ComboBox4].index, 0);
    EXPECT_TRUE(face()[Control::Edit1].masked && face()[Control::Edit2].masked);
    EXPECT_FALSE(face()[Control::Edit4].masked);
    EXPECT_TRUE(face().errors.empty());
    const std::string folder = fs::current_path().string();
    Close();
    // Close writes the values in this fixed order, with LF line ends, and Dir holds the current
    // folder. The file is readable by its owner only, and the fonts are released.
    EXPECT_EQ(ReadSettings(), "[FORM1]\nleft=0\ntop=0\nwidth=512\nheight=490\nWindowState=Развернуть окно\nDir=" +
                                  folder + "\nHidePass1=0\nRemember=0\n");
    EXPECT_FALSE(OthersMayAccess(program_ / "sorvane.ini"));
    EXPECT_TRUE(face().fonts_released);
}

TEST_F(LifecycleTest, SettingsSurviveARestart) {
    fs::create_directories(Keys());
    const fs::path keys = fs::canonical(Keys());
    const std::u16string master = u"  \"пароль\" с пробелами ";
    Start();
    face().window.left = 40;
    face().window.top = 30;
    Text(Control::ComboBox5) = u"Сжать окно";
    form().OpenFolder(keys);
    face()[Control::CheckBox1].checked = true;
    // The check box is set first and then its handler is called, as a click would do. After the
    // restart, Edit4 comes back masked.
    form().CheckBox1MouseUp();
    face()[Control::CheckBox2].checked = true;
    Text(Control::Edit4) = master;
    Close();
    // Only the Passway form of the master key is stored, never its UTF-8 text.
    EXPECT_FALSE(SettingsHave(Utf16ToUtf8(master)));  // only its encoding is stored
    Start();
    // With "Сжать окно" the width is 260 and the height 490, whatever was saved, while left and
    // top come back as 40 and 30.
    EXPECT_EQ(face().window, (Bounds{40, 30, 260, 490}));
    EXPECT_EQ(Text(Control::ComboBox5), u"Сжать окно");
    EXPECT_EQ(form().Panel().Directory(), keys);
    EXPECT_TRUE(Checked(Control::CheckBox1));
    EXPECT_TRUE(face()[Control::Edit4].masked);
    EXPECT_EQ(Text(Control::Edit4), master);
    // Remember cleared: the old value stays in the file but is not restored.
    face()[Control::CheckBox2].checked = false;
    Close();
    // Once Remember is cleared, the old Password line stays in the file, but the next start does
    // not restore it.
    EXPECT_TRUE(SettingsHave("Password="));
    Start();
    EXPECT_TRUE(Text(Control::Edit4).empty());
}

TEST_F(LifecycleTest, ValuesAreReadByTheirKindRules) {
    // Section and key names are matched regardless of case, and CRLF is accepted. "0x20" is read
    // as 32 and "abc" as 0, and an unknown WindowState is kept as text. HidePass1=2 counts as
    // checked, "yes" does not count for Remember, and an empty Dir is no error.
    WriteSettings(
        "[form1]\r\nLEFT=0x20\r\ntop=abc\r\nwidth=300\r\nheight=350\r\nWindowState=Другой\r\n"
        "Dir=\r\nHidePass1=2\r\nRemember=yes\r\n");
    Start();
    EXPECT_EQ(face().window, (Bounds{32, 0, 300, 350}));
    EXPECT_EQ(Text(Control::ComboBox5), u"Другой");
    EXPECT_TRUE(Checked(Control::CheckBox1));
    EXPECT_FALSE(Checked(Control::CheckBox2));
    EXPECT_TRUE(face().errors.empty());
}

TEST_F(LifecycleTest, ARememberedPlainPathKeepsThePathAndShowsTheLineAsHint) {
    WriteBytes(data_ / "master.key", "stored line\r\n");
    // An unquoted Password that names an existing file is kept as a path. Its line, without the
    // CRLF, becomes Edit4's hint.
    WriteSettings("[FORM1]\nRemember=1\nPassword=" + (data_ / "master.key").string() + "\n");
    Start();
    EXPECT_EQ(Text(Control::Edit4), data_.U16("master.key"));
    EXPECT_EQ(face()[Control::Edit4].hint, u"stored line");
}

TEST_F(LifecycleTest, ADamagedFileGivesTheDefaults) {
    std::string garbage;
    // The bytes come from (i*37)%256; for example, i=7 gives 259%256=3. The 3000 such bytes give
    // the defaults without any error.
    for (int i = 0; i < 3000; ++i) garbage += static_cast<char>((i * 37) % 256);
    WriteSettings(garbage);
    Start();
    EXPECT_EQ(face().window, (Bounds{0, 0, 512, 490}));
    EXPECT_EQ(Text(Control::ComboBox5), u"Развернуть окно");
    EXPECT_TRUE(face().errors.empty());
}

TEST_F(LifecycleTest, AMissingOrUnreadableFolderFallsBackSilentlyAndStartUpGoesOn) {
    const struct {
        const char* folder;
        bool unreadable;
    } cases[] = {{"gone", false}, {"media/stick/keys", false}, {"locked", true}};
    for (const auto& c : cases) {
        const fs::path path = data_ / c.folder;
        if (c.unreadable) {
            fs::create_directories(path);
            // A folder that cannot be made unreadable, as for the root user, skips this case.
            if (!MakeUnreadable(path)) continue;  // root, or a system that does not enforce it
        }
        const std::u16string master = u"мастер";
        WriteSettings("[FORM1]\nwidth=300\nheight=400\nWindowState=Сжать окно\nDir=" + path.string() +
                      "\nHidePass1=1\nRemember=1\nPassword=\"" + Utf16ToUtf8(Passway(master)) + "\"\n");
        Start();
        // Access is given back straight after Start, so the temporary folder can still be removed.
        if (c.unreadable) GiveBackAccess(path);
        EXPECT_TRUE(face().errors.empty()) << c.folder;
        EXPECT_EQ(form().Panel().Directory(), fs::current_path()) << c.folder;
        // The rest of start-up ran: layout, check boxes, master field, start items, masking.
        EXPECT_EQ(face().window.width, 260) << c.folder;
        EXPECT_EQ(face().window.height, 490) << c.folder;
        EXPECT_TRUE(Checked(Control::CheckBox1));
        EXPECT_TRUE(Checked(Control::CheckBox2));
        EXPECT_EQ(Text(Control::Edit4), master);
        EXPECT_TRUE(face()[Control::Edit4].masked);
        EXPECT_EQ(face()[Control::ComboBox1].index, 1);
        EXPECT_EQ(face()[Control::ComboBox4].index, 0);
        EXPECT_TRUE(face()[Control::Edit1].masked);
        // And the remembered settings are kept at the next close.
        Close();
        EXPECT_TRUE(SettingsHave("Remember=1\nPassword=")) << c.folder;
    }
}

TEST_F(LifecycleTest, AFailedSaveIsShownNamingTheFile) {
    Start();
    // A folder in the settings file's place: it cannot be written.
    fs::create_directory(program_ / "sorvane.ini");
    FakeFace& closed = face();
    Close();
    ASSERT_EQ(closed.errors.size(), 1u);
    EXPECT_TRUE(closed.errors.front().starts_with(u"Unable to write to " + ProgramDir() + u"sorvane.ini"));
}

TEST_F(LifecycleTest, ARememberedEmptyFieldStaysEmpty) {
    Start();
    face()[Control::CheckBox2].checked = true;
    Close();
    // An empty field is remembered as an empty Password value and comes back empty.
    EXPECT_TRUE(ReadSettings().ends_with("Remember=1\nPassword=\n"));
    Start();
    EXPECT_TRUE(Text(Control::Edit4).empty());
}

// A path that Passway and Depassway would not give back would name no file after the next start.
TEST_F(LifecycleTest, AMasterFilePathThatWouldNotComeBackIsNotRemembered) {
    // The apostrophe in this path would not survive Passway and Depassway. Close shows one
    // information naming «'» and keeps the earlier Password value, while Remember stays on.
    WriteBytes(data_ / "it's master.key", "line\r\n");
    Start();
    face()[Control::CheckBox2].checked = true;
    Text(Control::Edit4) = u"earlier";
    Close();
    Start();
    Text(Control::Edit4) = data_.U16("it's master.key");
    FakeFace* closing = &face();
    Close();
    ASSERT_EQ(closing->informations.size(), 1u);
    EXPECT_NE(closing->informations.front().find(u"«'»"), std::u16string::npos);
    EXPECT_TRUE(SettingsHave("Remember=1\n"));
    // The earlier value stays; a typed master key with the same characters is remembered as before.
    Start();
    EXPECT_EQ(Text(Control::Edit4), u"earlier");
    Text(Control::Edit4) = u"it's typed";
    closing = &face();
    Close();
    EXPECT_TRUE(closing->informations.empty());
    Start();
    // A typed key is not checked this way, so it is saved and comes back with its apostrophe
    // changed, as shown here.
    EXPECT_EQ(Text(Control::Edit4), u"itяs typed");
}

// One Windows-1251 comment must not garble the UTF-8 values next to it, nor the master key.
TEST_F(LifecycleTest, AHandWrittenLineInAnotherEncodingKeepsTheOthers) {
    // This comment line is not UTF-8, yet the UTF-8 values and the quoted master key after it are
    // still read.
    WriteSettings("; \xEC\xEE\xE9\n[FORM1]\nWindowState=Сжать окно\nRemember=1\nPassword=\"" +
                  Utf16ToUtf8(Passway(u"ключ")) + "\"\n");
    Start();
    EXPECT_EQ(Text(Control::ComboBox5), u"Сжать окно");
    EXPECT_EQ(Text(Control::Edit4), u"ключ");
}

// Another user who may write the settings could make the window store keys under their master
// key, or read the one it remembers.
TEST_F(LifecycleTest, ASettingsFileOthersMayWriteIsToldAndNotReadAndIsSavedOwnerOnly) {
    // The file is opened to all users, so the form does not read it. The left value of 50 and
    // another user's master key are ignored, and one information names the file's full path.
    WriteSettings("[FORM1]\nleft=50\nRemember=1\nPassword=" + Utf16ToUtf8(Passway(u"attacker")) + "\n");
    ASSERT_TRUE(OpenToEveryone(program_ / "sorvane.ini"));
    Start();
    EXPECT_EQ(face().window.left, 0);
    EXPECT_TRUE(Text(Control::Edit4).empty());
    ASSERT_EQ(face().informations.size(), 1u);
    EXPECT_NE(face().informations.front().find(ProgramDir() + u"sorvane.ini"), std::u16string::npos);
    face()[Control::CheckBox2].checked = true;
    Text(Control::Edit4) = u"мой мастер";
    FakeFace& closing = face();
    // Close rewrites the file with no error, readable by its owner only.
    Close();
    EXPECT_TRUE(closing.errors.empty());
    EXPECT_FALSE(OthersMayAccess(program_ / "sorvane.ini"));
}

TEST_F(LifecycleTest, ASettingsFileTooLargeIsToldAndGivesTheDefaults) {
    // A file of more than 2 MiB is not read. The result is the defaults and one information naming
    // the file.
    WriteSettings("[FORM1]\nleft=50\n" + std::string(2 * 1024 * 1024, 'x'));
    Start();
    EXPECT_EQ(face().window.left, 0);
    ASSERT_EQ(face().informations.size(), 1u);
    EXPECT_NE(face().informations.front().find(u"sorvane.ini"), std::u16string::npos);
}

TEST_F(LifecycleTest, CloseClearsOnlyAKeyOfOursFromTheClipboardWhenAsked) {
    // The ClearClipboard value reaches the face as the clear delay. Close empties the clipboard,
    // which holds the key copied from a.key.
    WriteSettings("[FORM1]\nClearClipboard=30\n");
    StartInKeys();
    EXPECT_EQ(face().clear_delay, 30);
    SelectFile(u"a.key");
    form().Button1Click();
    EXPECT_EQ(face().clipboard, u"old");
    FakeFace& closing = face();
    Close();
    EXPECT_TRUE(closing.clipboard.empty());
}

}  // namespace
}  // namespace sorvane::test_support
