// SPDX-License-Identifier: GPL-3.0-or-later
// Folder operations as Windows names and attributes make them: letter case, devices, read-only and
// hidden entries.
#include <windows.h>

#include <gtest/gtest.h>

#include "folders/file_operations.h"
#include "folders/working_directory.h"
#include "support/access.h"
#include "support/temp_dir.h"

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using test_support::ReadBytes;
using test_support::TempDir;
using test_support::WriteBytes;

TEST(FileOperations, DevicesAreNoFiles) {
    TempDir dir;
    for (const char* name : {"NUL", "CON", "nul.key", "COM1"}) EXPECT_FALSE(FileExists(dir.U16(name))) << name;
}

TEST(FileOperations, AMoveOntoANameThatDiffersInCaseOnlyKeepsBoth) {
    TempDir dir;
    WriteBytes(dir / "a.key", "A");
    WriteBytes(dir / "B.KEY", "B");
    EXPECT_EQ(MoveFileNoReplace(dir.U16("a.key"), dir.U16("b.key")), std::errc::file_exists);
    EXPECT_EQ(ReadBytes(dir / "a.key"), "A");
    EXPECT_EQ(ReadBytes(dir / "B.KEY"), "B");
}

// Deleting a folder means everything in it, read-only and hidden entries too.
TEST(FileOperations, RemoveAllTakesReadOnlyAndHiddenEntries) {
    TempDir dir;
    fs::create_directories(dir / "victim" / "inner");
    WriteBytes(dir / "victim" / "ro.key", "1");
    WriteBytes(dir / "victim" / "inner" / "hidden.key", "1");
    ASSERT_TRUE(::SetFileAttributesW((dir / "victim" / "ro.key").c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(::SetFileAttributesW((dir / "victim" / "inner" / "hidden.key").c_str(), FILE_ATTRIBUTE_HIDDEN));
    EXPECT_FALSE(RemoveAll(dir.U16("victim") + u"\\"));
    EXPECT_FALSE(fs::exists(dir / "victim"));
}

// A new folder will hold keys: the owner's alone, whatever its parent lets others do.
TEST(FileOperations, ANewFolderIsOwnerOnly) {
    TempDir dir;
    if (!test_support::OpenToEveryone(dir.path())) GTEST_SKIP() << "no access lists on this file system";
    ASSERT_FALSE(CreateFolder(dir / "keys"));
    EXPECT_FALSE(test_support::OthersMayAccess(dir / "keys"));
}

TEST(WorkingDirectory, EnterFolderWorksOutDotsAndKeepsADrivesRootWhole) {
    TempDir dir;
    fs::create_directories(dir / "sub" / "deeper");
    const auto saved = fs::current_path();
    EXPECT_EQ(EnterFolder(dir.U16("sub") + u"\\\\deeper\\.\\..\\"), dir / "sub");
    EXPECT_EQ(EnterFolder(u"deeper"), dir / "sub" / "deeper");
    const fs::path root = dir.path().root_path();
    EXPECT_EQ(EnterFolder(root), root);
    EXPECT_EQ(CurrentWorkingDirectory(), root);
    fs::current_path(saved);
}

}  // namespace
}  // namespace sorvane
