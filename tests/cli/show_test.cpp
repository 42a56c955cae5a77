// SPDX-License-Identifier: GPL-3.0-or-later
// sorvane-cli show: the key of a key file under each source of the master key, and its failures.
#include "cli/cli_runner.h"
#include "keystore/key_chain.h"
#include "keystore/key_file.h"
#include "keystore/remembered_master_field.h"
#include "support/access.h"
#include "text/unicode.h"

namespace sorvane::test_support {
namespace {

// Each test prepares key files, and sometimes settings, under dir_, runs show through the
// inherited Run, and checks the exit code, standard output and standard error.
class ShowTest : public CliTest {
protected:
    // A key file holding the key encoded under the master key.
    void StoreEncoded(const std::string& name, std::u16string_view key, std::u16string_view master) {
        // EncodeKey encodes the key under the master and WriteKeyLine writes the result as the
        // file's key line, so show gets the key back only when it uses that same master.
        WriteKeyLine(U16(name), EncodeKey(key, master));
    }
};

// Only the first line is the key, so the second line is never printed. The file's CR LF ending
// comes out as a single LF.
TEST_F(ShowTest, plainKeyFile_printsItsFirstLineAndALineBreak) {
    WriteBytes(dir_ / "a.key", "s3cret\r\nsecond line\r\n");
    const CliResult result = Run({"show", "a.key"});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out, "s3cret\n");
    EXPECT_EQ(result.err, "");
}

// The expected text is UTF-8, so show must convert the Windows-1251 bytes rather than copy them.
// The last character lies outside Latin-1, so reading the file as Latin-1 would not match either.
TEST_F(ShowTest, windows1251Key_printsUtf8) {
    WriteBytes(dir_ / "a.key", "\xea\xee\xf2\x88\r\n");  // "кот€" in Windows-1251
    EXPECT_EQ(Run({"show", "a.key"}).out, "кот€\n");
}

TEST_F(ShowTest, masterKeyFile_decodesTheKey) {
    SaveMasterKeyFile(U16("master.key"), u"мастер пароль");
    StoreEncoded("a.key", u"Ключ-42", u"мастер пароль");
    // Both spellings of the option are run. For the separate form the file name is pushed after
    // it, giving show a.key --master-file master.key.
    for (const char* form : {"--master-file=master.key", "--master-file"}) {
        std::vector<std::string> arguments{"show", "a.key", form};
        if (std::string(form) == "--master-file") arguments.push_back("master.key");
        const CliResult result = Run(arguments);
        EXPECT_EQ(result.exit_code, 0) << result.err;
        EXPECT_EQ(result.out, "Ключ-42\n") << form;
    }
}

// No master option is given, so show falls back to the master typed and remembered in the
// settings.
TEST_F(ShowTest, rememberedTypedMasterField_decodesTheKey) {
    StoreEncoded("a.key", u"Ключ-42", u"typed master");
    RememberMasterField(u"typed master");
    EXPECT_EQ(Run({"show", "a.key"}).out, "Ключ-42\n");
}

// The remembered field holds the path of a master key file. show then decodes under that file's
// key, "from file", not under the text of the path.
TEST_F(ShowTest, rememberedMasterKeyFilePath_decodesUnderThatFile) {
    SaveMasterKeyFile(U16("master.key"), u"from file");
    StoreEncoded("a.key", u"abc", u"from file");
    RememberMasterField(U16("master.key"));
    EXPECT_EQ(Run({"show", "a.key"}).out, "abc\n");
}

// The false argument saves the field marked as not remembered, so show has no master. The expected
// output is read from the file itself: the encoded line is printed as stored.
TEST_F(ShowTest, masterFieldNotRemembered_printsTheStoredLineAsItIs) {
    StoreEncoded("a.key", u"abc", u"typed master");
    RememberMasterField(u"typed master", false);
    const std::string stored = Utf16ToUtf8(ReadKeyLine(U16("a.key")));
    EXPECT_EQ(Run({"show", "a.key"}).out, stored + "\n");
}

// --no-master is taken over the remembered field, and the plain line is printed as stored.
TEST_F(ShowTest, noMaster_overridesTheRememberedField) {
    WriteBytes(dir_ / "a.key", "plain\r\n");
    RememberMasterField(u"typed master");
    EXPECT_EQ(Run({"show", "a.key", "--no-master"}).out, "plain\n");
}

// The empty master gives exit code 5 with nothing on standard output, although a.key is plain and
// would print without any master.
TEST_F(ShowTest, emptyMasterKeyFromFile_isRefused) {
    SaveMasterKeyFile(U16("empty.key"), u"");
    WriteBytes(dir_ / "a.key", "abc\r\n");
    const CliResult result = Run({"show", "a.key", "--master-file", "empty.key"});
    EXPECT_EQ(result.exit_code, 5);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "sorvane-cli: Мастер-ключ пуст\n");
}

// The cases tell "not found" (3), for a missing file or a missing parent folder, apart from other
// input/output failures (4), such as a folder where a file is expected. Both kinds hold for
// --master-file too, and each message quotes the path as given.
TEST_F(ShowTest, failures_giveTheirExitCodesAndNameTheFile) {
    WriteBytes(dir_ / "a.key", "abc\r\n");
    std::filesystem::create_directory(dir_ / "folder.key");
    const struct {
        std::vector<std::string> arguments;
        int exit_code;
        std::string message_part;
    } cases[] = {
        {{"show", "missing.key"}, 3, "\"missing.key\""},
        {{"show", "no/such/folder.key"}, 3, "\"no/such/folder.key\""},
        {{"show", "folder.key"}, 4, "\"folder.key\""},
        {{"show", "a.key", "--master-file", "missing-master.key"}, 3, "\"missing-master.key\" не найден"},
        {{"show", "a.key", "--master-file", "folder.key"}, 4, "\"folder.key\""},
        {{"show", "a.key", "--master-file", "/no/such/master.key"}, 3, "\"/no/such/master.key\" не найден"},
    };
    // c.arguments[1] is the key file name; it is added to a failure so the failing case can be
    // told.
    for (const auto& c : cases) {
        const CliResult result = Run(c.arguments);
        EXPECT_EQ(result.exit_code, c.exit_code) << c.arguments[1] << ": " << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find(c.message_part), std::string::npos) << result.err;
    }
}

// Printing the encoded line as the key, with success, would be a lie: settings that cannot be read,
// or that others could have written, leave the master key unknown.
TEST_F(ShowTest, settingsThatCannotBeTrusted_areAnErrorNamingThem) {
    // a.key is plain, so a run that ignored the settings would print abc and succeed; the checks
    // require a failure instead.
    WriteBytes(dir_ / "a.key", "abc\r\n");
    // false puts a folder where sorvane.ini should be, so it cannot be read. true writes a
    // remembered field and opens the file to everyone, so it reads but others could have written
    // it.
    for (const bool readable : {false, true}) {
        SCOPED_TRACE(readable ? "others may write it" : "a folder in its place");
        // remove_all clears whatever the previous pass left, file or folder, so each pass starts
        // from no settings.
        std::filesystem::remove_all(dir_ / "bin/sorvane.ini");
        if (readable) {
            RememberMasterField(u"typed master");
            ASSERT_TRUE(OpenToEveryone(dir_ / "bin/sorvane.ini"));
        } else {
            std::filesystem::create_directory(dir_ / "bin/sorvane.ini");
        }
        const CliResult result = Run({"show", "a.key"});
        EXPECT_EQ(result.exit_code, 4);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("sorvane.ini"), std::string::npos) << result.err;
        // The message must name --no-master, the option that lets show run without the settings.
        EXPECT_NE(result.err.find("--no-master"), std::string::npos) << result.err;
    }
}

}  // namespace
}  // namespace sorvane::test_support
