// SPDX-License-Identifier: GPL-3.0-or-later
// sorvane-cli on a terminal: keys and master keys typed without echo.
#include "cli/cli_runner_posix.h"
#include "keystore/key_chain.h"
#include "keystore/key_file.h"

namespace sorvane::test_support {
namespace {

class TerminalTest : public PosixCliTest {
protected:
    // A key file holding the key encoded under the master key.
    void StoreEncoded(const std::string& name, std::u16string_view key, std::u16string_view master) {
        WriteKeyLine(U16(name), EncodeKey(key, master));
    }
};

TEST_F(TerminalTest, masterPrompt_decodesUnderTheTypedKeyWithoutEcho) {
    StoreEncoded("a.key", u"Ключ", u"тайна");
    std::string shown;
    const CliResult result = RunOnTerminal({"show", "a.key", "--master-prompt"}, {"тайна"}, &shown);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out, "Ключ\n");
    EXPECT_NE(shown.find("Мастер-ключ: "), std::string::npos);
    EXPECT_EQ(shown.find("тайна"), std::string::npos) << "echoed: " << shown;
}

// Ctrl+Z gives the shell its echo back; after fg, echo must be off again before the key is typed.
TEST_F(TerminalTest, masterPrompt_stoppedAndResumed_promptsAgainWithoutEcho) {
    StoreEncoded("a.key", u"Ключ", u"тайна");
    std::string shown;
    const CliResult result = RunOnTerminal({"show", "a.key", "--master-prompt"}, {"\x1a", "тайна"}, &shown);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out, "Ключ\n");
    EXPECT_NE(shown.find("Мастер-ключ: \r\nМастер-ключ: "), std::string::npos) << shown;
    EXPECT_EQ(shown.find("тайна"), std::string::npos) << "echoed: " << shown;
}

// What was typed without echo is not shown again, not even when it reads as a path of no file.
TEST_F(TerminalTest, masterPrompt_anAbsolutePathOfNoFile_isRefusedWithoutShowingIt) {
    WriteBytes(dir_ / "a.key", "abc\r\n");
    std::string shown;
    const CliResult result = RunOnTerminal({"show", "a.key", "--master-prompt"}, {"/secret/path"}, &shown);
    EXPECT_EQ(result.exit_code, 3);
    EXPECT_EQ(result.err, "sorvane-cli: Файл мастер-ключа не найден: введённый путь не указывает на файл\n");
    EXPECT_EQ(shown.find("secret"), std::string::npos) << shown;
}

TEST_F(TerminalTest, emptyTypedMasterKey_isRefused) {
    WriteBytes(dir_ / "a.key", "abc\r\n");
    const CliResult result = RunOnTerminal({"show", "a.key", "--master-prompt"}, {""});
    EXPECT_EQ(result.exit_code, 5);
    EXPECT_EQ(result.out, "");
}

TEST_F(TerminalTest, terminal_keyTypedTwiceWithoutEcho) {
    std::string shown, limits;
    const CliResult result =
        RunOnTerminal({"store", "a.key", "--no-master"}, {"Секрет 1", "Секрет 1"}, &shown, &limits);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(ReadBytes(dir_ / "a.key"), "\xd1\xe5\xea\xf0\xe5\xf2 1\r\n");
    EXPECT_NE(shown.find("Пароль: "), std::string::npos);
    EXPECT_NE(shown.find("Подтверждение пароля: "), std::string::npos);
    EXPECT_EQ(shown.find("Секрет"), std::string::npos) << "echoed: " << shown;
    // While it holds keys, the process leaves no core dump.
    EXPECT_NE(limits.find("Max core file size        0                    0"), std::string::npos) << limits;
}

TEST_F(TerminalTest, terminal_keysThatDiffer_areRefusedAndTheFileKept) {
    WriteBytes(dir_ / "a.key", "old\r\n");
    for (const std::vector<std::string>& typed : {std::vector<std::string>{"abc", "abC"}, {"abc", "abc "}}) {
        const CliResult result = RunOnTerminal({"store", "a.key", "--no-master"}, typed);
        EXPECT_EQ(result.exit_code, 5);
        EXPECT_EQ(result.err, "sorvane-cli: Пароль введен не верно - введите и подтвердите пароль\n");
        EXPECT_EQ(ReadBytes(dir_ / "a.key"), "old\r\n");
    }
}

}  // namespace
}  // namespace sorvane::test_support
