// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/file_operations.h"

#include <gtest/gtest.h>

#include "fileio/io_error.h"
#include "folders/working_directory.h"
#include "support/temp_dir.h"
#include "text/unicode.h"

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using test_support::ReadBytes;
using test_support::TempDir;
using test_support::WriteBytes;

TEST(FileOperations, ExistenceIsFalseForFoldersAndMissingFiles) {
    TempDir dir;
    WriteBytes(dir / "f.key", "x");
    fs::create_directory(dir / "sub");
    EXPECT_TRUE(FileExists(dir.U16("f.key")));
    EXPECT_FALSE(FileExists(dir.U16("sub")));
    EXPECT_FALSE(FileExists(dir.U16("missing.key")));
    EXPECT_FALSE(FileExists(u""));
    EXPECT_TRUE(FolderExists(dir.U16("sub")));
    // FolderExists is the mirror case: true for the folder, false for the plain file.
    EXPECT_FALSE(FolderExists(dir.U16("f.key")));
}

TEST(FileOperations, RemoveAllDeletesDepthFirstAndNothingBeside) {
    TempDir dir;
    fs::create_directories(dir / "victim" / "a" / "b" / "c");
    WriteBytes(dir / "victim" / "top.key", "1");
    WriteBytes(dir / "victim" / "a" / "b" / "c" / "deep.key", "1");
    // This name begins with victim, so a delete that matched names by their start would take it as
    // well.
    WriteBytes(dir / "victim-beside.key", "keep");
    EXPECT_FALSE(RemoveAll(dir.U16("victim")));
    EXPECT_FALSE(fs::exists(dir / "victim"));
    EXPECT_EQ(ReadBytes(dir / "victim-beside.key"), "keep");
}

TEST(FileOperations, MoveNeverReplaces) {
    TempDir dir;
    WriteBytes(dir / "a.key", "A");
    WriteBytes(dir / "b.key", "B");
    // The move reports file_exists and leaves both files as they were rather than replacing b.key.
    EXPECT_EQ(MoveFileNoReplace(dir.U16("a.key"), dir.U16("b.key")), std::errc::file_exists);
    EXPECT_EQ(ReadBytes(dir / "a.key"), "A");
    EXPECT_EQ(ReadBytes(dir / "b.key"), "B");
    EXPECT_FALSE(MoveFileNoReplace(dir.U16("a.key"), dir.U16("c")));
    EXPECT_EQ(ReadBytes(dir / "c"), "A");
    EXPECT_FALSE(fs::exists(dir / "a.key"));
    // An empty source name comes back as an error.
    EXPECT_TRUE(MoveFileNoReplace(u"", dir.U16("d")));
}

TEST(FileOperations, RenameDirNeverReplacesAFolderEvenAnEmptyOne) {
    TempDir dir;
    fs::create_directories(dir / "from" / "inner");
    fs::create_directory(dir / "empty");
    // On POSIX a plain rename may replace an empty folder. Here the empty target must stay, and
    // the result is file_exists.
    EXPECT_EQ(RenameDir(dir.U16("from"), dir.U16("empty")), std::errc::file_exists);
    EXPECT_TRUE(fs::exists(dir / "from" / "inner"));
    EXPECT_TRUE(fs::is_empty(dir / "empty"));
    EXPECT_FALSE(RenameDir(dir.U16("from"), dir.U16("to")));
    EXPECT_TRUE(fs::exists(dir / "to" / "inner"));
    // A missing source is reported as no_such_file_or_directory rather than thrown.
    EXPECT_EQ(RenameDir(dir.U16("nowhere"), dir.U16("x")), std::errc::no_such_file_or_directory);
}

TEST(FileOperations, CreateAndDeleteReportTheirOutcome) {
    TempDir dir;
    EXPECT_FALSE(CreateFolder(dir.U16("new")));
    EXPECT_EQ(CreateFolder(dir.U16("new")), std::errc::file_exists);
    // Only the last folder is made. A missing parent is an error and is not created along the way.
    EXPECT_TRUE(CreateFolder(dir.U16("missing/new")));
    WriteBytes(dir / "f", "x");
    EXPECT_FALSE(RemoveFile(dir.U16("f")));
    // A second delete of the same file fails, since it is gone.
    EXPECT_TRUE(RemoveFile(dir.U16("f")));
}

TEST(WorkingDirectory, EnterFolderMovesTheProcessAndRefusesWhatCannotBeEntered) {
    TempDir dir;
    fs::create_directory(dir / "sub");
    const auto saved = fs::current_path();
    // The result is the canonical folder, without the trailing separator typed here.
    const fs::path entered = EnterFolder(dir.U16("sub") + u"/");
    EXPECT_EQ(entered, fs::canonical(dir / "sub"));
    EXPECT_EQ(CurrentWorkingDirectory(), entered);
    // A relative name is taken from the folder just entered, so .. leads back to the temporary
    // folder.
    EXPECT_EQ(EnterFolder(u".."), fs::canonical(dir.path()));
    // A folder that cannot be entered throws IoError instead of returning a path.
    EXPECT_THROW(EnterFolder(dir.U16("missing")), IoError);
    fs::current_path(saved);
}

}  // namespace
}  // namespace sorvane
