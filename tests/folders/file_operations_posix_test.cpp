// SPDX-License-Identifier: GPL-3.0-or-later
// Folder operations and symbolic links, and folders entered as typed through them.
#include <gtest/gtest.h>

#include "fileio/io_error.h"
#include "folders/file_operations.h"
#include "folders/working_directory.h"
#include "support/temp_dir.h"
#include "text/unicode.h"

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using test_support::ReadBytes;
using test_support::TempDir;
using test_support::WriteBytes;

// FileExists follows a link to its target. The link to f.key counts as a file, but a link to a
// missing name does not, and neither does a folder or the empty path.
TEST(FileOperations, ExistenceFollowsLinksAndIsFalseForFolders) {
    TempDir dir;
    WriteBytes(dir / "f.key", "x");
    fs::create_directory(dir / "sub");
    fs::create_symlink("f.key", dir / "link");
    fs::create_symlink("gone", dir / "dangling");
    EXPECT_TRUE(FileExists(dir.U16("f.key")));
    EXPECT_TRUE(FileExists(dir.U16("link")));
    EXPECT_FALSE(FileExists(dir.U16("dangling")));
    EXPECT_FALSE(FileExists(dir.U16("sub")));
    EXPECT_FALSE(FileExists(u""));
    EXPECT_TRUE(FolderExists(dir.U16("sub")));
}

TEST(FileOperations, RemoveAllDeletesDepthFirstAndNeverFollowsLinks) {
    TempDir dir;
    fs::create_directories(dir / "outside");
    WriteBytes(dir / "outside" / "precious.key", "keep");
    fs::create_directories(dir / "victim" / "a" / "b" / "c");
    WriteBytes(dir / "victim" / "top.key", "1");
    WriteBytes(dir / "victim" / ".hidden", "1");
    WriteBytes(dir / "victim" / "a" / "b" / "c" / "deep.key", "1");
    // Both links lead out of the folder being deleted. The final check shows that only the links
    // went and the delete never walked into outside.
    fs::create_directory_symlink(dir / "outside", dir / "victim" / "a" / "link-to-outside");
    fs::create_symlink(dir / "outside" / "precious.key", dir / "victim" / "file-link");
    // A false result is an empty error, which means the delete went through.
    EXPECT_FALSE(RemoveAll(dir.U16("victim")));
    EXPECT_FALSE(fs::exists(dir / "victim"));
    EXPECT_EQ(ReadBytes(dir / "outside" / "precious.key"), "keep");
}

// Another user who may write a folder above the one listed swaps that folder for a link to the
// victim's files between the listing and the delete.
TEST(FileOperations, RemoveAllNeverFollowsALinkPutInPlaceOfAFolderAbove) {
    // The rename and the new link act out the swap before the call, so the test needs no timing.
    TempDir dir;
    fs::create_directories(dir / "shared" / "team" / "old");
    fs::create_directories(dir / "victim" / "old");
    WriteBytes(dir / "victim" / "old" / "precious.key", "keep");
    fs::rename(dir / "shared" / "team", dir / "shared" / "team-moved");
    fs::create_directory_symlink(dir / "victim", dir / "shared" / "team");

    // A link met above the named folder ends the call with this error instead of letting it delete
    // inside victim.
    EXPECT_EQ(RemoveAll(dir.U16("shared/team/old")), std::errc::too_many_symbolic_link_levels);

    EXPECT_EQ(ReadBytes(dir / "victim" / "old" / "precious.key"), "keep");
    // Nothing is removed on failure, not even the link that stopped the call.
    EXPECT_TRUE(fs::is_symlink(dir / "shared" / "team"));

    // The link itself, when it is the folder named, goes alone.
    fs::create_directory_symlink(dir / "victim", dir / "shared" / "link");
    // The trailing separator does not make the call follow the final link into victim.
    EXPECT_FALSE(RemoveAll(dir.U16("shared/link/")));
    // symlink_status looks at the link itself. exists on the plain path would follow it to victim,
    // which must still be there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "shared" / "link")));
    EXPECT_EQ(ReadBytes(dir / "victim" / "old" / "precious.key"), "keep");
}

TEST(WorkingDirectory, AFolderEnteredThroughALinkKeepsThePathAsTyped) {
    TempDir dir;
    // The temporary folder is resolved first, so the only link in the paths below is the one made
    // here.
    const fs::path real = fs::canonical(dir.path());
    fs::create_directories(real / "target/sub");
    fs::create_directory_symlink(real / "target", real / "link");
    const auto saved = fs::current_path();
    const std::u16string link = Utf8ToUtf16((real / "link").string());
    struct Case {
        std::u16string typed, entered;
    };
    for (const Case& test : std::initializer_list<Case>{
             {link, link},
             {link + u"/", link},
             {link + u"//sub/./", link + u"/sub"},
             {link + u"/sub/..", link},
             // Relative to the working folder as the system reports it, which knows no link names.
             {u"sub", Utf8ToUtf16((real / "target/sub").string())},
             {u"/", u"/"},
             {u"/..", u"/"},
         }) {
        // A relative name is taken from the working folder, so the process enters the link first.
        // The answer names target, because the system reports no link names.
        if (test.typed == u"sub") EnterFolder(link);
        // Names typed through the link are tidied by text alone. Doubled separators and single
        // dots drop out, and sub/.. returns to link, not to the real parent of target.
        EXPECT_EQ(EnterFolder(test.typed), test.entered) << Utf16ToUtf8(test.typed);
    }
    EnterFolder(link + u"/sub");
    // equivalent compares the folders themselves, because the system's current path names target
    // where the entered path names link.
    EXPECT_TRUE(fs::equivalent(fs::current_path(), real / "target/sub"));
    fs::current_path(saved);
}

}  // namespace
}  // namespace sorvane
