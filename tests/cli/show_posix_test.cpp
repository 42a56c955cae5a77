// SPDX-License-Identifier: GPL-3.0-or-later
// sorvane-cli show with what only POSIX systems have: FIFOs, link loops, /dev/full, closed streams.
#include <sys/stat.h>

#include "cli/cli_runner.h"

namespace sorvane::test_support {
namespace {

using ShowPosixTest = CliTest;

TEST_F(ShowPosixTest, specialFiles_areInputOutputErrorsNamingTheFile) {
    WriteBytes(dir_ / "a.key", "abc\r\n");
    ASSERT_EQ(::mkfifo(Path("fifo.key").c_str(), 0600), 0);
    std::filesystem::create_symlink("loop.key", dir_ / "loop.key");
    const std::string long_name(300, 'k');  // beyond a file name's 255 bytes
    const struct {
        std::vector<std::string> arguments;
        std::string message_part;
    } cases[] = {
        {{"show", "fifo.key"}, "\"fifo.key\""},  // never opened for reading: it would block
        {{"show", "loop.key"}, "\"loop.key\""},
        {{"show", "a.key", "--master-file", "loop.key"}, "\"loop.key\""},
        {{"show", long_name}, "\"" + long_name + "\""},
    };
    for (const auto& c : cases) {
        const CliResult result = Run(c.arguments);
        EXPECT_EQ(result.exit_code, 4) << c.arguments[1] << ": " << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find(c.message_part), std::string::npos) << result.err;
    }
}

TEST_F(ShowPosixTest, outputThatCannotBeWritten_isAnIoError) {
    WriteBytes(dir_ / "a.key", "abc\r\n");
    const CliResult full = Run(CliRun{{"show", "a.key"}, "", {}, "/dev/full", {}});
    EXPECT_EQ(full.exit_code, 4);
    EXPECT_NE(full.err.find("Не удалось записать в стандартный вывод"), std::string::npos) << full.err;
    // A closed output stays a failure, though its number is taken before anything else is opened.
    const CliResult closed = Run(CliRun{{"show", "a.key"}, "", {}, {}, {1}});
    EXPECT_EQ(closed.exit_code, 4);
    EXPECT_NE(closed.err.find("Не удалось записать в стандартный вывод"), std::string::npos) << closed.err;
}

}  // namespace
}  // namespace sorvane::test_support
