// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "fileio/atomic_write.h"
#include "fileio/file_handle_windows.h"
#include "fileio/file_reading.h"
#include "fileio/io_error.h"
#include "fileio/syscalls_windows.h"
#include "support/access.h"
#include "support/temp_dir.h"

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using test_support::ReadBytes;
using test_support::TempDir;
using test_support::WriteBytes;

// Counts the folder's entries without recursing, so a temporary file left behind would raise the
// count.
std::size_t EntryCount(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

// Returns the IoError message, or an empty string when the step throws nothing; other exceptions
// pass through.
std::string ErrorOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const IoError& error) {
        return error.what();
    }
    return "";
}

// Writes a few bytes, then reports a full disk.
BOOL WINAPI WriteThenDiskFull(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED overlapped) {
    // Writes of 3 bytes or fewer fail with ERROR_DISK_FULL, and larger ones write only 3 bytes, so
    // the temporary file is left part written.
    if (size <= 3) {
        ::SetLastError(ERROR_DISK_FULL);
        return FALSE;
    }
    return ::WriteFile(file, data, 3, written, overlapped);
}
// Every FlushFileBuffers call fails, so the error is reported after the data has been written.
BOOL WINAPI FailingFlush(HANDLE) {
    ::SetLastError(ERROR_CRC);
    return FALSE;
}
// The rename hook takes the open handle and the target name, and fails as a move across devices.
bool FailingRename(HANDLE, const wchar_t*) {
    ::SetLastError(ERROR_NOT_SAME_DEVICE);
    return false;
}

// The fourth case has no target file, so after the failed rename the folder must be empty. The
// temporary file must go whether or not a key already existed, and every message must name k.key.
TEST(AtomicWrite, AFailedWriteKeepsTheOldContentAndLeavesNoTemporaryFile) {
    const WriteSyscalls real = CurrentWriteSyscalls();
    const struct {
        const char* what;
        WriteSyscalls calls;
        bool exists;
    } cases[] = {
        {"disk full after some bytes", {&WriteThenDiskFull, real.flush, real.rename}, true},
        {"flush fails", {real.write, &FailingFlush, real.rename}, true},
        {"rename fails", {real.write, real.flush, &FailingRename}, true},
        {"rename of a new file fails", {real.write, real.flush, &FailingRename}, false},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without k.key, because the previous case may have left one behind.
        fs::remove(dir / "k.key");
        if (c.exists) WriteBytes(dir / "k.key", "old key\r\n");
        std::string error;
        {
            ScopedWriteSyscalls scope(c.calls);
            error = ErrorOf([&] { AtomicWriteFile(dir.U16("k.key"), "a much longer new key\r\n"); });
        }
        EXPECT_NE(error.find("k.key"), std::string::npos) << error;
        EXPECT_EQ(fs::exists(dir / "k.key"), c.exists);
        if (c.exists) {
            EXPECT_EQ(ReadBytes(dir / "k.key"), "old key\r\n");
        }
        EXPECT_EQ(EntryCount(dir.path()), c.exists ? 1u : 0u);
    }
}

// The third write is shorter than the second, so reading exactly "3\r\n" shows that no tail of the
// longer content survived.
TEST(AtomicWrite, WritesNewFilesAndReplacesOldOnesWhole) {
    TempDir dir;
    AtomicWriteFile(dir.U16("new.key"), "first\r\n");
    EXPECT_EQ(ReadBytes(dir / "new.key"), "first\r\n");
    AtomicWriteFile(dir.U16("new.key"), "second, longer\r\n");
    EXPECT_EQ(ReadBytes(dir / "new.key"), "second, longer\r\n");
    AtomicWriteFile(dir.U16("new.key"), "3\r\n");
    EXPECT_EQ(ReadBytes(dir / "new.key"), "3\r\n");
    // Neither a temporary file nor a hidden attribute is left behind.
    EXPECT_EQ(EntryCount(dir.path()), 1u);
    EXPECT_EQ(::GetFileAttributesW((dir / "new.key").c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
}

// CON, NUL and COM1 are devices in every folder, with any extension on older Windows.
TEST(AtomicWrite, RefusesDevicesAndFoldersAndLeavesThemAsTheyAre) {
    TempDir dir;
    fs::create_directory(dir / "folder.key");
    // Device names must fail with the not-a-regular-file reason and the folder with the
    // is-a-folder reason. Only folder.key may remain afterwards.
    for (const char* name : {"NUL", "nul.key", "CON", "COM1", "folder.key"}) {
        SCOPED_TRACE(name);
        const std::string error = ErrorOf([&] { AtomicWriteFile(dir.U16(name), "secret\r\n"); });
        EXPECT_NE(error.find(name), std::string::npos) << error;
        const bool device = std::string(name) != "folder.key";
        EXPECT_NE(error.find(device ? kNotARegularFile : kIsAFolder), std::string::npos) << error;
    }
    EXPECT_TRUE(fs::is_directory(dir / "folder.key"));
    EXPECT_EQ(EntryCount(dir.path()), 1u);
}

// The read-only attribute must stop the write, leaving the content and the single entry unchanged.
TEST(AtomicWrite, RefusesAReadOnlyFile) {
    TempDir dir;
    WriteBytes(dir / "ro.key", "old\r\n");
    ASSERT_TRUE(::SetFileAttributesW((dir / "ro.key").c_str(), FILE_ATTRIBUTE_READONLY));
    const std::string error = ErrorOf([&] { AtomicWriteFile(dir.U16("ro.key"), "new\r\n"); });
    EXPECT_NE(error.find("ro.key"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(dir / "ro.key"), "old\r\n");
    EXPECT_EQ(EntryCount(dir.path()), 1u);
}

TEST(AtomicWrite, AFileWithSeveralLinksIsUpdatedInPlace) {
    TempDir dir;
    WriteBytes(dir / "k.key", "a long old key that is cut\r\nsecond line\r\n");
    fs::create_hard_link(dir / "k.key", dir / "backup.key");
    AtomicWriteFile(dir.U16("k.key"), "new\r\n");
    EXPECT_EQ(ReadBytes(dir / "k.key"), "new\r\n");
    // Rewriting in place is what keeps both names on one file. Replacing by rename would leave
    // backup.key with the old content.
    EXPECT_EQ(ReadBytes(dir / "backup.key"), "new\r\n");  // still one file with two names
    EXPECT_EQ(EntryCount(dir.path()), 2u);
}

// Leftovers of the temporary-file pattern: a dead writer's goes, a live writer's (open, shared with
// no one) stays, and names of other patterns are not ours to touch.
TEST(AtomicWrite, RemovesOnlyDeadLeftoversOfItsOwnPattern) {
    // Four entries remain: the key, the busy file, the short name and the folder.
    TempDir dir;
    const std::string prefix = ".k.key.sorvane-";
    WriteBytes(dir / (prefix + "dead000001"), "half-written key from a crash");
    WriteBytes(dir / (prefix + "busy000001"), "a live writer's file");
    // With share mode 0, no other open of this file succeeds while the handle is held, so the
    // writer must leave it alone.
    const FileHandle busy(
        ::CreateFileW((dir / (prefix + "busy000001")).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(busy.valid());
    WriteBytes(dir / (prefix + "tooshort"), "another pattern");
    // A folder with a pattern name must not be removed.
    fs::create_directory(dir / (prefix + "fold000001"));

    AtomicWriteFile(dir.U16("k.key"), "key\r\n");

    EXPECT_EQ(ReadBytes(dir / "k.key"), "key\r\n");
    EXPECT_FALSE(fs::exists(dir / (prefix + "dead000001")));
    EXPECT_TRUE(fs::exists(dir / (prefix + "busy000001")));
    EXPECT_TRUE(fs::exists(dir / (prefix + "tooshort")));
    EXPECT_TRUE(fs::is_directory(dir / (prefix + "fold000001")));
    EXPECT_EQ(EntryCount(dir.path()), 4u);
}

// A new key is the owner's alone from its birth, whatever its folder lets others do; a key file
// its owner opened to others keeps its access list.
TEST(AtomicWrite, NewFilesAreOwnerOnlyAndReplacedOnesKeepTheirAccess) {
    TempDir dir;
    // The test is skipped when the folder cannot be opened to everyone. A new key written there
    // must not inherit that access, while a replaced key that was opened to everyone must keep it.
    if (!test_support::OpenToEveryone(dir.path())) GTEST_SKIP() << "no access lists on this file system";
    AtomicWriteFile(dir.U16("new.key"), "key\r\n");
    EXPECT_FALSE(test_support::OthersMayAccess(dir / "new.key"));
    WriteBytes(dir / "shared.key", "old\r\n");
    ASSERT_TRUE(test_support::OpenToEveryone(dir / "shared.key"));
    AtomicWriteFile(dir.U16("shared.key"), "new\r\n");
    EXPECT_TRUE(test_support::OthersMayAccess(dir / "shared.key"));
    EXPECT_EQ(ReadBytes(dir / "shared.key"), "new\r\n");
}

// "a.key:s" names a stream of a.key, not a file: refused, and nothing is left beside it.
TEST(AtomicWrite, RefusesAStreamOfAFile) {
    TempDir dir;
    WriteBytes(dir / "a.key", "old\r\n");
    // The colon form names a stream of a.key. It must be refused with the not-a-regular-file
    // reason, and a.key must keep its content.
    const std::string error = ErrorOf([&] { AtomicWriteFile(dir.U16("a.key:s"), "secret\r\n"); });
    EXPECT_NE(error.find(kNotARegularFile), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(dir / "a.key"), "old\r\n");
    EXPECT_EQ(EntryCount(dir.path()), 1u);
}

// Keys in folders deeper than MAX_PATH: the temporary file's path is longer still.
TEST(AtomicWrite, AKeyPastTheLongestPathIsWrittenAndRead) {
    // Appends 16-character folder names until the path reaches 280 characters, past MAX_PATH's
    // 260. From a 40-character temporary folder that takes 15 levels.
    TempDir dir;
    fs::path folder = dir.path();
    while (folder.native().size() < 280) folder /= "long-folder-name";
    for (fs::path part = dir.path(); part != folder;) {  // beyond what plain paths can make
        part /= "long-folder-name";
        ASSERT_TRUE(::CreateDirectoryW((L"\\\\?\\" + part.native()).c_str(), nullptr));
    }
    const fs::path key = folder / "k.key";
    // The first call creates the key and the second replaces it, so both paths work with a
    // temporary name longer still.
    AtomicWriteFile(key, "old\r\n");
    AtomicWriteFile(key, "new\r\n");
    std::string read;
    // The callback appends each block and returns true so reading goes on to the end.
    ReadFileInBlocks(key, [&](std::string_view block, std::uint64_t) {
        read += block;
        return true;
    });
    EXPECT_EQ(read, "new\r\n");
}

// A reader waits for a writer that updates the file in place, and gives up after a while with a
// reason of its own.
TEST(FileReading, AFileLockedByAWriterIsBusyNotHalfRead) {
    TempDir dir;
    WriteBytes(dir / "k.key", "key\r\n");
    // The writer shares read, write and delete, so the file can still be opened while its lock
    // range is held.
    const FileHandle writer(::CreateFileW((dir / "k.key").c_str(), GENERIC_WRITE,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(writer.valid());
    OVERLAPPED range = WriterLockRange();
    // An exclusive lock on the writer's range must make the reader fail with the busy reason
    // rather than return a partial key.
    ASSERT_TRUE(::LockFileEx(writer.get(), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &range));
    const std::string error =
        ErrorOf([&] { ReadFileInBlocks(dir / "k.key", [](std::string_view, std::uint64_t) { return true; }); });
    EXPECT_NE(error.find(kBusy), std::string::npos) << error;
    range = WriterLockRange();
    ASSERT_TRUE(::UnlockFileEx(writer.get(), 0, 1, 0, &range));
    std::string read;
    // Once the range is unlocked, the same read must return the whole key.
    ReadFileInBlocks(dir / "k.key", [&](std::string_view block, std::uint64_t) {
        read += block;
        return true;
    });
    EXPECT_EQ(read, "key\r\n");
}

TEST(FileReading, RefusesDevicesAndFoldersAndNamesTheMissing) {
    TempDir dir;
    fs::create_directory(dir / "folder");
    const auto read = [](const fs::path& path) {
        return ErrorOf([&] { ReadFileInBlocks(path, [](std::string_view, std::uint64_t) { return true; }); });
    };
    // NUL must be refused as not a regular file and the folder as a folder. A missing file must
    // give ENOENT together with its name.
    EXPECT_NE(read(dir / "NUL").find(kNotARegularFile), std::string::npos);
    EXPECT_NE(read(dir / "folder").find(kIsAFolder), std::string::npos);
    try {
        ReadFileInBlocks(dir / "missing.key", [](std::string_view, std::uint64_t) { return true; });
        ADD_FAILURE() << "read a missing file";
    } catch (const IoError& error) {
        EXPECT_EQ(error.error_number(), ENOENT);
        EXPECT_NE(std::string(error.what()).find("missing.key"), std::string::npos);
    }
}

}  // namespace
}  // namespace sorvane
