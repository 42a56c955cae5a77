// SPDX-License-Identifier: GPL-3.0-or-later
// A key file survives a writer killed at any moment and a full disk: it always holds a whole key.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "fileio/io_error.h"
#include "keystore/crash_keys.h"
#include "keystore/crash_rounds.h"
#include "keystore/key_file.h"
#include "support/temp_dir.h"

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using test_support::IsTemporaryOfTheKey;
using test_support::KeyNumber;
using test_support::ReadBytes;
using test_support::TempDir;
using test_support::Wide;

// Starts a writer process that writes key numbers from first on, forever or count times; it exits 0
// when every write reported success.
pid_t StartWriter(const fs::path& path, int first, int count = -1) {
    // The parent only gets the child's pid back. The child runs the writes and leaves through
    // _exit, so it never returns into the test runner's code.
    const pid_t child = ::fork();
    if (child != 0) return child;
    try {
        // With count negative the loop never ends, so the writer stops only when killed or when a
        // write throws.
        for (int i = 0; count < 0 || i < count; ++i) WriteKeyLine(path, Wide(KeyNumber(first + i)));
    } catch (...) {
        ::_exit(1);
    }
    ::_exit(0);
}

// Each round forks the writers and kills them together after a random moment.
void KillForkedWriters(int writers, int rounds) {
    // Each writer's key numbers start 100000 apart from the last, so no two writers ever write the
    // same key.
    test_support::KillWritersAtRandomMoments(
        rounds, writers, [writers](const fs::path& key, int first_key, std::mt19937& rng) {
            std::vector<pid_t> children;
            for (int w = 0; w < writers; ++w) children.push_back(StartWriter(key, first_key + w * 100000));
            // A wait of 200 to 3199 microseconds, drawn from the seeded generator, so the kill
            // moments repeat from run to run.
            std::this_thread::sleep_for(std::chrono::microseconds(200 + rng() % 3000));
            // All writers are killed before any is reaped, so they die together.
            for (const pid_t child : children) ::kill(child, SIGKILL);
            for (const pid_t child : children) {
                int status = 0;
                ::waitpid(child, &status, 0);
                // A writer that exited on its own has no signal status. Since its count is -1,
                // that only happens when a write threw.
                ASSERT_TRUE(WIFSIGNALED(status)) << "a writer stopped by itself";
            }
        });
}

TEST(CrashSafety, AWriterKilledAtRandomMomentsLeavesAWholeKey) { KillForkedWriters(1, 300); }

TEST(CrashSafety, TwoWritersKilledTogetherAtRandomMomentsLeaveAWholeKey) { KillForkedWriters(2, 200); }

// Two writers of 200 keys each run unkilled. Starting from 1 and 100001, their last keys are 1+199
// = 200 and 100200, and one of these must win.
TEST(CrashSafety, TwoWritersAtOnceBothSucceedAndLeaveOneOfTheirLastKeys) {
    TempDir dir;
    const std::u16string path = dir.U16("k.key");
    constexpr int kWrites = 200;
    const pid_t first = StartWriter(path, 1, kWrites);
    const pid_t second = StartWriter(path, 100001, kWrites);
    for (const pid_t child : {first, second}) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer reported a failed write";
    }
    const std::string content = ReadBytes(dir / "k.key");
    EXPECT_TRUE(content == KeyNumber(kWrites) + "\r\n" || content == KeyNumber(100000 + kWrites) + "\r\n")
        << content.substr(0, 20);
    // A single entry left means no temporary file survived either writer.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1);
}

// A small file system of its own, unmounted at the end.
class SmallTmpfs {
public:
    // A 64 KiB tmpfs needs the right to mount. mounted_ records success, so the destructor
    // unmounts only what this object mounted.
    explicit SmallTmpfs(const fs::path& where) : where_(where) {
        fs::create_directory(where_);
        mounted_ = ::mount("tmpfs", where_.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallTmpfs() {
        if (mounted_) ::umount(where_.c_str());
    }
    bool mounted() const { return mounted_; }

private:
    fs::path where_;
    bool mounted_ = false;
};

TEST(CrashSafety, AFullDiskKeepsTheOldKeyAndNamesTheFile) {
    TempDir dir;
    SmallTmpfs disk(dir / "disk");
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here; the write-call seam test covers a full disk";
    const std::u16string path = dir.U16("disk/k.key");
    // The old key is written while space remains, so the later failure must leave it as it is.
    WriteKeyLine(path, u"old key");
    {
        // Take every free page.
        std::FILE* filler = std::fopen((dir / "disk" / "filler").c_str(), "wb");
        const std::string block(4096, 'f');
        // Writes 4096-byte blocks, flushing each one, until a write or a flush falls short, that
        // is, until the tmpfs is full.
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
        }
        std::fclose(filler);
    }
    try {
        // 16 Ki characters make at least 16 KiB, more than a full disk can take.
        WriteKeyLine(path, std::u16string(16 * 1024, u'n'));
        FAIL() << "the write went through on a full disk";
    } catch (const IoError& error) {
        EXPECT_NE(std::string(error.what()).find("k.key"), std::string::npos) << error.what();
        // The message must carry both the file name and the system's no-space reason.
        EXPECT_NE(std::string(error.what()).find("No space left"), std::string::npos) << error.what();
    }
    EXPECT_EQ(ReadBytes(dir / "disk" / "k.key"), "old key\r\n");
    // A failed write must not leave its temporary file behind.
    for (const auto& entry : fs::directory_iterator(dir / "disk"))
        EXPECT_FALSE(IsTemporaryOfTheKey(entry.path())) << entry.path();
}

}  // namespace
}  // namespace sorvane
