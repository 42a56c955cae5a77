// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/atomic_write.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "fileio/io_error.h"
#include "fileio/syscalls_posix.h"
#include "support/bound_socket.h"
#include "support/temp_dir.h"

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using test_support::BoundSocket;
using test_support::ReadBytes;
using test_support::TempDir;
using test_support::WriteBytes;

// Counts the folder's entries without recursing. Any temporary file left behind raises the count
// above the expected number.
std::size_t EntryCount(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

// Writes a few bytes, then reports a full disk.
ssize_t WriteThenDiskFull(int fd, const void* data, std::size_t size) {
    // Writes of 3 bytes or fewer fail with ENOSPC, and larger ones write only 3 bytes. If the
    // writer retries the rest, the 23-byte key below goes in 3 bytes at a time until 2 bytes
    // remain, and that call fails with a partial temporary file on disk.
    if (size <= 3) {
        errno = ENOSPC;
        return -1;
    }
    return ::write(fd, data, 3);
}
// Every flush fails with EIO, whose system text is the Input/output error the test looks for.
int FailingFsync(int) {
    errno = EIO;
    return -1;
}
// Every rename fails with EXDEV, so the final step breaks after the data has been written and
// flushed.
int FailingRename(int, const char*, int, const char*) {
    errno = EXDEV;
    return -1;
}

// For each injected failure, the thrown IoError must name the file and carry the system error
// text. The old content must survive, and the key must be the folder's only entry.
TEST(AtomicWrite, AFailedWriteKeepsTheOldContentAndLeavesNoTemporaryFile) {
    // The real calls are captured once, so each case replaces exactly one of the three and passes
    // the other two through.
    const WriteSyscalls real = CurrentWriteSyscalls();
    const struct {
        const char* what;
        WriteSyscalls calls;
        const char* reason;
    } cases[] = {
        {"disk full after some bytes", {&WriteThenDiskFull, real.fsync, real.renameat}, "No space left"},
        {"flush fails", {real.write, &FailingFsync, real.renameat}, "Input/output error"},
        {"rename fails", {real.write, real.fsync, &FailingRename}, "cross-device"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        WriteBytes(dir / "k.key", "old key\r\n");
        {
            // The injected calls are confined to this block, and the reads and counts after it run
            // once it has ended.
            ScopedWriteSyscalls scope(c.calls);
            try {
                AtomicWriteFile(dir.U16("k.key"), "a much longer new key\r\n");
                // This is reached only when no IoError escapes, and that counts as a failed case.
                ADD_FAILURE() << c.what << ": no error";
            } catch (const IoError& error) {
                EXPECT_NE(std::string(error.what()).find("k.key"), std::string::npos) << c.what;
                EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
            }
        }
        EXPECT_EQ(ReadBytes(dir / "k.key"), "old key\r\n") << c.what;
        EXPECT_EQ(EntryCount(dir.path()), 1u) << c.what;
    }
}

// What another writer's clean-up would find in the folder while a write is under way.
fs::path watched_folder;
// These are kept at namespace scope because the hooks are handed over as plain function addresses
// and cannot capture anything.
std::vector<std::string> seen_while_writing;
bool unlocked_at_rename = false;

// Lists every name in the folder before each write, so a temporary file that already has a name
// while data goes in would be recorded.
ssize_t WriteAndLook(int fd, const void* data, std::size_t size) {
    for (const auto& entry : fs::directory_iterator(watched_folder))
        seen_while_writing.push_back(entry.path().filename());
    return ::write(fd, data, size);
}
// Before the real rename, opens the source name and tries a non-blocking exclusive flock. The flag
// is set when the open fails or the lock is granted, so only a file held under another lock leaves
// it false.
int RenameAndLook(int from_folder, const char* from, int to_folder, const char* to) {
    const int other = ::openat(from_folder, from, O_RDONLY | O_CLOEXEC);
    unlocked_at_rename = other < 0 || ::flock(other, LOCK_EX | LOCK_NB) == 0;
    if (other >= 0) ::close(other);
    return ::renameat(from_folder, from, to_folder, to);
}

// Two writers of one file clean up each other's leftovers: a temporary file must never be there to
// take while it is not yet locked, or a writer loses its file and fails.
TEST(AtomicWrite, ATemporaryFileIsNamedOnlyOnceItIsLockedAndWhole) {
    TempDir dir;
    // Creating an unnamed O_TMPFILE file shows whether the file system supports such files; where
    // it does not, the test is skipped.
    const int probe = ::open(dir.path().c_str(), O_WRONLY | O_TMPFILE, 0600);
    if (probe < 0) GTEST_SKIP() << "this file system has no unnamed files; the writer retries instead";
    ::close(probe);
    WriteBytes(dir / "k.key", "old key\r\n");
    watched_folder = dir.path();
    seen_while_writing.clear();
    {
        const WriteSyscalls real = CurrentWriteSyscalls();
        ScopedWriteSyscalls scope({&WriteAndLook, real.fsync, &RenameAndLook});
        AtomicWriteFile(dir.U16("k.key"), "new key\r\n");
    }
    // Only the target may be seen during the writes, so the temporary file had no name while its
    // data went in.
    EXPECT_EQ(seen_while_writing, std::vector<std::string>{"k.key"});
    // When it gets a name and is renamed, the file must already be held by the writer's exclusive
    // lock.
    EXPECT_FALSE(unlocked_at_rename);
    EXPECT_EQ(ReadBytes(dir / "k.key"), "new key\r\n");
    EXPECT_EQ(EntryCount(dir.path()), 1u);
}

// Entries of the temporary-file pattern planted or left in the folder before a write.
TEST(AtomicWrite, RemovesOnlyItsOwnDeadLeftoversAndNeverWritesIntoAPlantedName) {
    TempDir dir;
    const std::string prefix = ".k.key.sorvane-";
    // A plain file with the pattern name that nobody locks is the one entry expected to be
    // removed.
    WriteBytes(dir / (prefix + "dead000001"), "half-written key from a crash");
    WriteBytes(dir / (prefix + "busy000001"), "a live writer's file");
    // Holding an exclusive flock marks this file as a live writer's, so it must keep its content.
    const int busy = ::open((dir / (prefix + "busy000001")).c_str(), O_RDONLY);
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);
    // A fifo and a symlink with pattern names must be left as they are, and the link's target must
    // stay untouched.
    ASSERT_EQ(::mkfifo((dir / (prefix + "fifo000001")).c_str(), 0600), 0);
    WriteBytes(dir / "elsewhere", "not ours to touch");
    fs::create_symlink(dir / "elsewhere", dir / (prefix + "link000001"));
    // Its tail is shorter than the others' ten characters, and it is expected to survive.
    WriteBytes(dir / (prefix + "tooshort"), "another pattern");

    AtomicWriteFile(dir.U16("k.key"), "key\r\n");

    EXPECT_EQ(ReadBytes(dir / "k.key"), "key\r\n");
    EXPECT_FALSE(fs::exists(dir / (prefix + "dead000001")));
    EXPECT_EQ(ReadBytes(dir / (prefix + "busy000001")), "a live writer's file");
    EXPECT_TRUE(fs::is_fifo(dir / (prefix + "fifo000001")));
    EXPECT_TRUE(fs::is_symlink(dir / (prefix + "link000001")));
    EXPECT_EQ(ReadBytes(dir / "elsewhere"), "not ours to touch");
    EXPECT_TRUE(fs::exists(dir / (prefix + "tooshort")));
    // Six entries remain: the key, the busy file, the fifo, the link, its target and the short
    // name.
    EXPECT_EQ(EntryCount(dir.path()), 6u);
    ::close(busy);
}

// A fifo, a link to it, a link to /dev/null and a bound socket must each be refused with the
// not-a-regular-file reason and their name. None may be replaced, and nothing may be created
// beside them.
TEST(AtomicWrite, RefusesWhatIsNotARegularFileAndLeavesItAsItIs) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo.key").c_str(), 0600), 0);
    fs::create_symlink(dir / "fifo.key", dir / "link-to-fifo.key");
    fs::create_symlink("/dev/null", dir / "null.key");
    const BoundSocket socket(dir / "s.key");
    ASSERT_TRUE(socket.bound());
    for (const char* name : {"fifo.key", "link-to-fifo.key", "null.key", "s.key"}) {
        try {
            AtomicWriteFile(dir.U16(name), "secret\r\n");
            ADD_FAILURE() << name << ": written";
        } catch (const IoError& error) {
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(kNotARegularFile), std::string::npos) << error.what();
        }
    }
    EXPECT_TRUE(fs::is_fifo(dir / "fifo.key"));
    EXPECT_TRUE(fs::is_socket(dir / "s.key"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // Four entries remain: the fifo, the two links and the socket. /dev/null lies outside the
    // folder.
    EXPECT_EQ(EntryCount(dir.path()), 4u);
}

// With a second hard link, the file must be rewritten in place. The inode stays, both names show
// the new content, and the shorter new content shows the old tail was cut off.
TEST(AtomicWrite, AFileWithSeveralLinksIsUpdatedInPlace) {
    TempDir dir;
    WriteBytes(dir / "k.key", "a long old key that is cut\r\nsecond line\r\n");
    fs::create_hard_link(dir / "k.key", dir / "backup.key");
    struct stat before {};
    ASSERT_EQ(::stat((dir / "k.key").c_str(), &before), 0);

    AtomicWriteFile(dir.U16("k.key"), "new\r\n");

    struct stat after {};
    ASSERT_EQ(::stat((dir / "k.key").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(ReadBytes(dir / "k.key"), "new\r\n");
    EXPECT_EQ(ReadBytes(dir / "backup.key"), "new\r\n");
    EXPECT_EQ(EntryCount(dir.path()), 2u);
}

TEST(AtomicWrite, AReplacedFileKeepsItsModeAndExtendedAttributes) {
    TempDir dir;
    WriteBytes(dir / "k.key", "old\r\n");
    ::chmod((dir / "k.key").c_str(), 0640);
    // The terminating zero counts in sizeof label, so getxattr must return all 5 bytes and
    // EXPECT_STREQ can compare the buffer.
    const char label[] = "kept";
    if (::setxattr((dir / "k.key").c_str(), "user.sorvane-test", label, sizeof label, 0) != 0)
        GTEST_SKIP() << "no user extended attributes here: " << std::strerror(errno);

    AtomicWriteFile(dir.U16("k.key"), "new\r\n");

    struct stat info {};
    ASSERT_EQ(::stat((dir / "k.key").c_str(), &info), 0);
    // The 07777 mask drops the file-type bits and keeps the permission, set-ID and sticky bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    char back[16] = {};
    EXPECT_EQ(::getxattr((dir / "k.key").c_str(), "user.sorvane-test", back, sizeof back),
              static_cast<ssize_t>(sizeof label));
    EXPECT_STREQ(back, label);
}

// Others never read a key written over a file of ours that gave them rights, nor the group where
// the group is lost.
TEST(AtomicWrite, AReplacedFileLosesOthersPermissions) {
    // Only the others' bits are dropped: 0666 becomes 0660, 0644 becomes 0640 and 0604 becomes
    // 0600. The last case adds a hard link, so the in-place path must drop them as well.
    TempDir dir;
    const struct {
        mode_t before;
        mode_t after;
        bool several_links;
    } cases[] = {{0666, 0660, false}, {0644, 0640, false}, {0604, 0600, false}, {0666, 0660, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        // Removes the previous case's link, so only the case that asks for one has two names.
        fs::remove(dir / "backup.key");
        WriteBytes(dir / "k.key", "old\r\n");
        ASSERT_EQ(::chmod((dir / "k.key").c_str(), c.before), 0);
        if (c.several_links) fs::create_hard_link(dir / "k.key", dir / "backup.key");
        AtomicWriteFile(dir.U16("k.key"), "new\r\n");
        struct stat info {};
        ASSERT_EQ(::stat((dir / "k.key").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.after);
        EXPECT_EQ(ReadBytes(dir / "k.key"), "new\r\n");
    }
}

// Runs the step in a child process as another user with the given groups; its exit code.
int RunAs(uid_t uid, gid_t gid, std::vector<gid_t> groups, const std::function<int()>& step) {
    const pid_t child = ::fork();
    if (child == 0) {
        // The groups and gid are set before the uid, because after setuid the process may no
        // longer change them. Exit code 99 reports that a switch failed.
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(99);
        ::_exit(step());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal gives 128 plus the signal number, which keeps it apart from the
    // step's 0, 1 and 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// 0 written, 1 refused for the owner, 2 any other error.
int WriteAndSay(const std::u16string& path) {
    try {
        AtomicWriteFile(path, "victim's key\r\n");
        return 0;
    } catch (const IoError& error) {
        // A refusal is recognised only by the owned-by-another-user reason in the message; any
        // other IoError gives 2.
        return std::string(error.what()).find(kOwnedByAnotherUser) != std::string::npos ? 1 : 2;
    }
}

// These are bare numeric ids, set directly through setuid and setgid by the root-run test.
constexpr uid_t kAttacker = 4242;
constexpr uid_t kUser = 4243;
constexpr gid_t kUserGroup = 4243;
constexpr gid_t kTeam = 4244;

// A shared folder where anyone may create files: another user plants the key file first.
class SharedFolder : public ::testing::Test {
protected:
    // Switching users and chown need root. The temporary folder is opened to 0755 so other uids
    // can reach shared_, which is 01777: writable by all, with the sticky bit.
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
        ASSERT_EQ(::chmod(dir_.path().c_str(), 0755), 0);
        fs::create_directory(shared_);
        ASSERT_EQ(::chmod(shared_.c_str(), 01777), 0);
    }
    TempDir dir_;
    fs::path shared_ = dir_ / "shared";
};

// Runs with one link and with two, since a second link would send the writer down the in-place
// path. uid 4242 owns the planted 0666 file, and both uid 4243 and root must get the refusal while
// the file keeps its content.
TEST_F(SharedFolder, AKeyIsNeverWrittenIntoAFileAnotherUserPlanted) {
    for (const bool keeps_a_link : {false, true}) {
        SCOPED_TRACE(keeps_a_link ? "with a second link" : "one link");
        fs::remove(shared_ / "mail.key");
        fs::remove(shared_ / "kept");
        WriteBytes(shared_ / "mail.key", "planted\r\n");
        ASSERT_EQ(::chown((shared_ / "mail.key").c_str(), kAttacker, kAttacker), 0);
        ASSERT_EQ(::chmod((shared_ / "mail.key").c_str(), 0666), 0);
        if (keeps_a_link) fs::create_hard_link(shared_ / "mail.key", shared_ / "kept");
        const std::u16string target = (shared_ / "mail.key").u16string();
        EXPECT_EQ(RunAs(kUser, kUserGroup, {kUserGroup}, [&] { return WriteAndSay(target); }), 1);
        EXPECT_EQ(WriteAndSay(target), 1) << "root would give the attacker's file the key as well";
        EXPECT_EQ(ReadBytes(shared_ / "mail.key"), "planted\r\n");
    }
}

// Another user's link in a sticky folder that everyone may write, as the kernel's protected_symlinks
// sees it: following it by hand would lead the key into whatever file they chose.
TEST_F(SharedFolder, AnotherUsersLinkThereIsNotFollowed) {
    // In a sticky folder writable by all, only a link owned by the folder's owner is followed. The
    // link owned by uid 4242 must be refused and mine.key left unchanged, while the root-owned
    // ours.key leads the write through to it.
    WriteBytes(dir_ / "mine.key", "old\r\n");
    fs::create_symlink(dir_ / "mine.key", shared_ / "theirs.key");
    ASSERT_EQ(::lchown((shared_ / "theirs.key").c_str(), kAttacker, kAttacker), 0);
    fs::create_symlink(dir_ / "mine.key", shared_ / "ours.key");
    try {
        AtomicWriteFile((shared_ / "theirs.key").u16string(), "victim's key\r\n");
        ADD_FAILURE() << "written through another user's link";
    } catch (const IoError& error) {
        EXPECT_NE(std::string(error.what()).find(kForeignLinkInSharedFolder), std::string::npos) << error.what();
    }
    EXPECT_EQ(ReadBytes(dir_ / "mine.key"), "old\r\n");
    AtomicWriteFile((shared_ / "ours.key").u16string(), "new\r\n");
    EXPECT_EQ(ReadBytes(dir_ / "mine.key"), "new\r\n");
}

// root:team 0660, stored by a member of team in a folder without the set-group-ID bit: the owner
// cannot be kept, the group can, and the colleagues keep the key.
TEST_F(SharedFolder, AGroupSharedFileKeepsItsGroupWhenTheOwnerCannotBeKept) {
    // The team folder is 0777 without the set-group-ID bit. Writing as uid 4243 with group 4244
    // among its groups, the writer cannot make root the owner but can keep gid 4244, so both the
    // group and mode 0660 must survive.
    const fs::path team = dir_ / "team";
    fs::create_directory(team);
    ASSERT_EQ(::chmod(team.c_str(), 0777), 0);
    WriteBytes(team / "team.key", "old\r\n");
    ASSERT_EQ(::chown((team / "team.key").c_str(), 0, kTeam), 0);
    ASSERT_EQ(::chmod((team / "team.key").c_str(), 0660), 0);
    const std::u16string target = (team / "team.key").u16string();
    ASSERT_EQ(RunAs(kUser, kUserGroup, {kUserGroup, kTeam}, [&] { return WriteAndSay(target); }), 0);
    struct stat info {};
    ASSERT_EQ(::stat((team / "team.key").c_str(), &info), 0);
    EXPECT_EQ(info.st_gid, kTeam);
    EXPECT_EQ(info.st_mode & 07777, 0660u);
    EXPECT_EQ(ReadBytes(team / "team.key"), "victim's key\r\n");

    // Not one of the group: the group goes, and its permissions with it.
    ASSERT_EQ(::chown((team / "team.key").c_str(), 0, kTeam), 0);
    // The second run leaves group 4244 out. The file falls back to the writer's own group 4243 and
    // to 0600, losing the group's bits along with the others'.
    ASSERT_EQ(::chmod((team / "team.key").c_str(), 0666), 0);
    ASSERT_EQ(RunAs(kUser, kUserGroup, {kUserGroup}, [&] { return WriteAndSay(target); }), 0);
    ASSERT_EQ(::stat((team / "team.key").c_str(), &info), 0);
    EXPECT_EQ(info.st_gid, kUserGroup);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

}  // namespace
}  // namespace sorvane
