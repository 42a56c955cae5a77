// SPDX-License-Identifier: GPL-3.0-or-later
// Master key files through links and POSIX permissions.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "cipher/builtin_chain.h"
#include "fileio/io_error.h"
#include "keystore/key_file.h"
#include "keystore/master_key.h"
#include "support/temp_dir.h"

namespace sorvane {
namespace {

using test_support::TempDir;

// A relative key name is looked up from the working directory. The link's target is the relative
// name "master.key", so the link resolves to the file next to it in the same folder.
TEST(ResolveMasterKey, RelativeNamesFollowTheWorkingDirectoryAndLinks) {
    TempDir dir;
    WriteKeyLine(dir.U16("master.key"), Passway(u"rel"));
    std::filesystem::create_symlink("master.key", dir / "link.key");
    const auto saved = std::filesystem::current_path();
    // Moves into the folder so that the bare names below name its files. The saved path lets the
    // test move back before its last check.
    std::filesystem::current_path(dir.path());
    EXPECT_EQ(ResolveMasterKey(u"master.key").key, u"rel");
    // A link to a key file counts as a key file.
    EXPECT_EQ(ResolveMasterKey(u"link.key").mode, MasterKeyMode::kFile);
    std::filesystem::current_path(saved);
    // Back in the old working directory "master.key" names no file, so the same text becomes a
    // typed key.
    EXPECT_EQ(ResolveMasterKey(u"master.key").mode, MasterKeyMode::kTyped);
}

TEST(ResolveMasterKey, AnUnreadableFileThrows) {
    // Root ignores permission bits, so the file could not be made unreadable.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads everything";
    TempDir dir;
    WriteKeyLine(dir.U16("locked.key"), Passway(u"x"));
    // With no permission bits left the file exists but cannot be opened. That must throw IoError,
    // not fall back to a typed key or a missing file.
    std::filesystem::permissions(dir / "locked.key", std::filesystem::perms::none);
    EXPECT_THROW(ResolveMasterKey(dir.U16("locked.key")), IoError);
}

}  // namespace
}  // namespace sorvane
