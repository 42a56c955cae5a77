// SPDX-License-Identifier: GPL-3.0-or-later
// sorvane-cli store: the window's write command from a terminal or standard input.
#include <functional>

#include "cli/cli_runner.h"
#include "keystore/key_chain.h"
#include "keystore/key_file.h"
#include "keystore/remembered_master_field.h"
#include "support/access.h"
#include "text/unicode.h"

namespace sorvane::test_support {
namespace {

using StoreTest = CliTest;

// Each input is piped to store with --no-master. The file must hold exactly one Windows-1251 line
// ending in CR LF, and only one trailing line break is taken from the input.
TEST_F(StoreTest, stdinPlain_writesOneWindows1251LineWithCrLf) {
    const struct {
        std::string input;
        std::string file;
    } cases[] = {
        {"кот€\n", "\xea\xee\xf2\x88\r\n"},  // one LF taken off
        {"abc\r\n", "abc\r\n"},              // or one CR LF
        {"abc", "abc\r\n"},                  // or nothing
        {" a b \n", " a b \r\n"},            // blanks are the key's
        {"\n", "\r\n"},                      // the empty key, as the window stores it
    };
    // Every case overwrites the same a.key, so each check reads only what that run wrote.
    for (const auto& c : cases) {
        const CliResult result = Run({"store", "a.key", "--stdin", "--no-master"}, c.input);
        EXPECT_EQ(result.exit_code, 0) << result.err;
        EXPECT_EQ(ReadBytes(dir_ / "a.key"), c.file) << c.input;
    }
}

// The written line is checked twice: once decoded directly with DecodeKey under the master, and
// once read back through show with the same master key file. store and show must agree.
TEST_F(StoreTest, stdinUnderMasterKeyFile_isEncodedAndShowGivesItBack) {
    SaveMasterKeyFile(U16("master.key"), u"мастер");
    ASSERT_EQ(Run({"store", "a.key", "--stdin", "--master-file", "master.key"}, "Ключ-42\n").exit_code, 0);
    EXPECT_EQ(DecodeKey(ReadKeyLine(U16("a.key")), u"мастер"), u"Ключ-42");
    EXPECT_EQ(Run({"show", "a.key", "--master-file", "master.key"}).out, "Ключ-42\n");
}

// Without a master option, store takes the remembered field. Decoding the written line under
// "typed master" shows the key was encoded, not stored plain.
TEST_F(StoreTest, rememberedMasterField_isUsedForStoring) {
    RememberMasterField(u"typed master");
    ASSERT_EQ(Run({"store", "a.key", "--stdin"}, "abc\n").exit_code, 0);
    EXPECT_EQ(DecodeKey(ReadKeyLine(U16("a.key")), u"typed master"), u"abc");
}

// Input is piped but --stdin is not given, so there is no terminal to prompt on. store gives exit
// code 2, names --stdin, and creates no file.
TEST_F(StoreTest, noTerminalWithoutStdin_isAUsageError) {
    const CliResult result = Run({"store", "a.key", "--no-master"}, "abc\n");
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_NE(result.err.find("--stdin"), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "a.key"));
}

// Every case must end in exit code 5 with "old" still in a.key. The cases are: characters
// Windows-1251 cannot hold; a character the master encoding cannot hold; a second line; an empty
// master; input that is not UTF-8; empty input; and input over 16 MiB.
TEST_F(StoreTest, refusals_keepTheFile) {
    SaveMasterKeyFile(U16("master.key"), u"m");
    SaveMasterKeyFile(U16("empty-master.key"), u"");
    const struct {
        std::vector<std::string> arguments;
        std::string input;
        std::string message;
    } cases[] = {
        {{"store", "a.key", "--stdin", "--no-master"},
         "日本\n",
         "Пароль не записан: символы «日», «本» нельзя сохранить без изменений в файле без мастер-ключа"},
        {{"store", "a.key", "--stdin", "--master-file", "master.key"},
         "it's\n",
         "Пароль не записан: символ «'» нельзя сохранить без изменений под мастер-ключом"},
        {{"store", "a.key", "--stdin", "--no-master"},
         "two\nlines\n",
         "Пароль не записан: символ U+000A нельзя сохранить без изменений в файле без мастер-ключа"},
        {{"store", "a.key", "--stdin", "--master-file", "empty-master.key"}, "abc\n", "Мастер-ключ пуст"},
        {{"store", "a.key", "--stdin", "--no-master"}, "\xff\xfe\n", "Пароль не записан: ввод не в кодировке UTF-8"},
        // No bytes at all: the producer of a pipe failed, and the key it was to replace stays.
        {{"store", "a.key", "--stdin", "--no-master"}, "", "Пароль не записан: стандартный ввод пуст"},
        {{"store", "a.key", "--stdin", "--no-master"},
         std::string(16 * 1024 * 1024 + 3, 'k'),
         "Пароль не записан: ввод длиннее 16 МиБ, файл ключа хранит один ключ"},
    };
    for (const auto& c : cases) {
        // a.key is reset before each case, so a case that wrote the file cannot pass on the
        // previous case's check.
        WriteBytes(dir_ / "a.key", "old\r\n");
        const CliResult result = Run(c.arguments, c.input);
        EXPECT_EQ(result.exit_code, 5) << c.input;
        // The whole standard error is compared, so the message is the only output: the
        // "sorvane-cli: " prefix, the text and one line break.
        EXPECT_EQ(result.err, "sorvane-cli: " + c.message + "\n");
        EXPECT_EQ(ReadBytes(dir_ / "a.key"), "old\r\n");
    }
}

// A target in a missing folder is "not found" (3). A folder as the target is another input/output
// failure (4). Both messages quote the target as given.
TEST_F(StoreTest, targetsThatCannotBeWritten_giveTheirExitCodes) {
    std::filesystem::create_directory(dir_ / "folder.key");
    const struct {
        std::string target;
        int exit_code;
    } cases[] = {
        {"missing-folder/a.key", 3},
        {"folder.key", 4},
    };
    for (const auto& c : cases) {
        const CliResult result = Run({"store", c.target, "--stdin", "--no-master"}, "abc\n");
        EXPECT_EQ(result.exit_code, c.exit_code) << c.target << ": " << result.err;
        EXPECT_NE(result.err.find("\"" + c.target + "\""), std::string::npos) << result.err;
    }
}

// Nothing on the command line shows the master field: a key goes nowhere under a master source that
// nobody chose, and a master source that cannot be known stops the command.
TEST_F(StoreTest, theMasterSourceMustBeKnown) {
    // An absolute path on every system: "/media/stick/master.key", "C:\media\stick\master.key".
    const std::string absent_master = (dir_.path().root_path() / "media" / "stick" / "master.key").string();
    // what names the case in SCOPED_TRACE, arrange prepares the settings, and exit_code with
    // message_part is what store must report.
    const struct {
        const char* what;
        std::function<void()> arrange;
        int exit_code;
        std::string message_part;
    } cases[] = {
        {"no option, no settings", [] {}, 2, "--master-file ФАЙЛ, --master-prompt или --no-master"},
        {"a field not remembered", [this] { RememberMasterField(u"typed", false); }, 2, "--no-master"},
        {"settings that cannot be read", [this] { std::filesystem::create_directory(dir_ / "bin/sorvane.ini"); }, 4,
         "sorvane.ini"},
        {"settings others may write",
         [this] {
             // A readable remembered field is written first. OpenToEveryone then lets other users
             // write the file, and store refuses to use it.
             RememberMasterField(u"attacker's master");
             ASSERT_TRUE(OpenToEveryone(dir_ / "bin/sorvane.ini"));
         },
         4, "может изменить другой пользователь"},
        {"a remembered master key file on a drive not plugged in",
         [&] { RememberMasterField(Utf8ToUtf16(absent_master)); }, 3,
         "Файл мастер-ключа \"" + absent_master + "\" не найден"},
    };
    // The absent_master case uses a path under the root that does not exist, so the remembered
    // master file is not found (3) rather than misread.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Settings are removed before arrange, so every case starts from no sorvane.ini.
        std::filesystem::remove_all(dir_ / "bin/sorvane.ini");
        c.arrange();
        WriteBytes(dir_ / "a.key", "old\r\n");
        // No master option is given, so only the settings decide the master source.
        const CliResult result = Run({"store", "a.key", "--stdin"}, "new\n");
        EXPECT_EQ(result.exit_code, c.exit_code) << result.err;
        EXPECT_NE(result.err.find(c.message_part), std::string::npos) << result.err;
        // "old" must remain whatever the exit code: no case may write the key under a master
        // source it could not know.
        EXPECT_EQ(ReadBytes(dir_ / "a.key"), "old\r\n");
    }
}

}  // namespace
}  // namespace sorvane::test_support
