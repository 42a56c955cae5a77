// SPDX-License-Identifier: GPL-3.0-or-later
// sorvane-cli's command line: help, and every mistake a usage error (2) that says what is wrong.
#include "cli/cli_runner.h"

namespace sorvane::test_support {
namespace {

using UsageTest = CliTest;

// Each case must exit with 0, print the shared usage header and its own help text on stdout, and
// print nothing on stderr. The last case puts a file name before --help and still expects the show
// help.
TEST_F(UsageTest, help_forTheProgramAndEachCommand) {
    const struct {
        std::vector<std::string> arguments;
        std::string names;
    } cases[] = {
        {{"--help"}, "generate [--length N]"},
        {{"-h"}, "Коды выхода"},
        {{"show", "--help"}, "sorvane-cli show FILE"},
        {{"copy", "--help"}, "--clear SECONDS"},
        {{"store", "-h"}, "--stdin"},
        {{"generate", "--help"}, "russian-upper"},
        {{"show", "a.key", "--help"}, "sorvane-cli show FILE"},  // help wins, nothing is read
    };
    for (const auto& c : cases) {
        const CliResult result = Run(c.arguments);
        EXPECT_EQ(result.exit_code, 0) << result.err;
        EXPECT_NE(result.out.find("Использование: sorvane-cli"), std::string::npos);
        // On a miss, the whole stdout is printed, so the case's fragment can be compared against
        // what was actually shown.
        EXPECT_NE(result.out.find(c.names), std::string::npos) << result.out;
        EXPECT_EQ(result.err, "");
    }
}

// The exact comparison means both spellings must print only the program name, the version and one
// newline, with nothing added.
TEST_F(UsageTest, version_withItsShortForm) {
    for (const char* option : {"--version", "-V"}) {
        const CliResult result = Run({option});
        EXPECT_EQ(result.exit_code, 0) << result.err;
        EXPECT_EQ(result.out, "sorvane-cli 2.2\n");
        EXPECT_EQ(result.err, "");
    }
}

// The top-level help must name every command with its argument and the version option; a missing
// fragment is printed on its own.
TEST_F(UsageTest, help_listsEveryCommand) {
    const CliResult result = Run({"--help"});
    for (const char* command : {"show FILE", "copy FILE", "store FILE", "generate", "--version"})
        EXPECT_NE(result.out.find(command), std::string::npos) << command;
}

// Every case must exit with 2, leave stdout empty, and put both its own message and the pointer to
// --help on stderr. Options that belong to another command, a second file, a bad number and a bad
// class are all counted as usage errors.
TEST_F(UsageTest, mistakes_areUsageErrors) {
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{}, "Не указана команда"},
        {{"list"}, "Неизвестная команда «list»"},
        {{"show"}, "Не указан файл ключа"},
        {{"show", "a.key", "b.key"}, "Файл ключа указан дважды"},
        {{"show", "a.key", "--clear", "5"}, "Неизвестный параметр «--clear»"},
        {{"show", "a.key", "--stdin"}, "Неизвестный параметр «--stdin»"},
        {{"show", "a.key", "--master-file"}, "Для --master-file не указано значение"},
        {{"show", "a.key", "--master-file="}, "Пустое имя файла мастер-ключа"},
        {{"show", "a.key", "--master-prompt", "--no-master"}, "Источник мастер-ключа указан дважды"},
        {{"show", "a.key", "--no-master=1"}, "не принимает значения"},
        // A lone surrogate: invalid as UTF-8 bytes on Linux, as UTF-16 text on Windows.
        {{"show", "a.key\xed\xa0\x80"}, "Аргумент 2 не в кодировке UTF-8"},
        {{"copy", "a.key", "--clear", "0"}, "от 1 до 86400"},
        {{"copy", "a.key", "--clear", "5s"}, "от 1 до 86400"},
        {{"generate", "a.key"}, "Лишний аргумент «a.key»"},
        {{"generate", "--length", "0"}, "от 1 до 255"},
        {{"generate", "--length", "256"}, "от 1 до 255"},
        {{"generate", "--length", "-3"}, "от 1 до 255"},
        {{"generate", "--classes", "latin,greek"}, "Неизвестный класс символов в «latin,greek»"},
        {{"generate", "--classes", "latin,"}, "Неизвестный класс символов в «latin,»"},
        {{"generate", "--master-file", "m.key"}, "Неизвестный параметр"},
        {{"--help", "show"}, "Лишний аргумент"},
        {{"--version", "show"}, "Лишний аргумент"},
        {{"show", "a.key", "-V"}, "Неизвестный параметр"},
    };
    for (const auto& c : cases) {
        const CliResult result = Run(c.arguments);
        // The expected message is streamed on failure, so the failing case can be told apart among
        // the many.
        EXPECT_EQ(result.exit_code, 2) << c.message;
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("справка: sorvane-cli --help"), std::string::npos);
    }
}

// A file literally named --help is created. After the double dash it must be read as the key file
// rather than taken as the help option, and its CRLF ending comes out as a plain newline.
TEST_F(UsageTest, doubleDash_endsTheOptions) {
    WriteBytes(dir_ / "--help", "abc\r\n");
    const CliResult result = Run({"show", "--", "--help"});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out, "abc\n");
}

}  // namespace
}  // namespace sorvane::test_support
