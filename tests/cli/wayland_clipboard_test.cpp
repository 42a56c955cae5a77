// SPDX-License-Identifier: GPL-3.0-or-later
// sorvane-cli copy in a Wayland session: the key pastes in another client, marked secret, until
// another client takes the clipboard or --clear empties it. CTest runs this under headless sway
// (the data-control protocol) and under weston (a window that gets the focus); wl-paste reads back.
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "cli/cli_runner_posix.h"

namespace sorvane::test_support {
namespace {

// Runs a wl-clipboard command; its output, or nullopt when it fails (no selection, say).
std::optional<std::string> WlClipboard(const std::string& command, const std::string& input = "") {
    return RunShellCommand(command + " 2>/dev/null", input);
}

class WaylandClipboardTest : public PosixCliTest {
protected:
    void SetUp() override {
        WriteBytes(dir_ / "a.key", "\xca\xeb\xfe\xf7 1\r\n");  // "Ключ 1" in Windows-1251
        ASSERT_TRUE(WlClipboard("wl-copy", "earlier text"));
    }
};

TEST_F(WaylandClipboardTest, copy_putsTheKeyMarkedSecretWhereAnotherClientPastesIt) {
    const CliResult result = Run({"copy", "a.key", "--no-master", "--clear", "30"});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(WlClipboard("wl-paste --no-newline"), "Ключ 1");
    EXPECT_EQ(WlClipboard("wl-paste --no-newline --type x-kde-passwordManagerHint"), "secret");
    EXPECT_EQ(RunningServers().size(), 1u);
}

TEST_F(WaylandClipboardTest, anotherClientTakesTheClipboard_theServerEnds) {
    ASSERT_EQ(Run({"copy", "a.key", "--no-master"}).exit_code, 0);
    ASSERT_TRUE(WlClipboard("wl-copy", "other text"));
    EXPECT_TRUE(ServersEnd(5000));
    EXPECT_EQ(WlClipboard("wl-paste --no-newline"), "other text");
}

TEST_F(WaylandClipboardTest, clearAfterSeconds_emptiesTheClipboardAndEnds) {
    ASSERT_EQ(Run({"copy", "a.key", "--no-master", "--clear", "1"}).exit_code, 0);
    EXPECT_TRUE(ServersEnd(8000));
    // No selection (wlroots), or an empty text where the compositor keeps a copy (weston).
    EXPECT_EQ(WlClipboard("wl-paste --no-newline").value_or(""), "");
}

}  // namespace
}  // namespace sorvane::test_support
