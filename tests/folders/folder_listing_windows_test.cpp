// SPDX-License-Identifier: GPL-3.0-or-later
// Listing Windows folders: hidden and system entries stay out, as dot files do on Linux.
#include <windows.h>

#include <gtest/gtest.h>

#include "folders/folder_listing.h"
#include "support/temp_dir.h"

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;
using test_support::WriteBytes;

TEST(FolderListing, HiddenAndSystemEntriesAreLeftOut) {
    TempDir dir;
    for (const char* name : {"shown.key", "hidden.key", "system.key"}) WriteBytes(dir / name, "x");
    fs::create_directory(dir / "shown");
    fs::create_directory(dir / "hidden");
    ASSERT_TRUE(::SetFileAttributesW((dir / "hidden.key").c_str(), FILE_ATTRIBUTE_HIDDEN));
    // The system attribute alone, without hidden, is enough to keep a file out.
    ASSERT_TRUE(::SetFileAttributesW((dir / "system.key").c_str(), FILE_ATTRIBUTE_SYSTEM));
    ASSERT_TRUE(::SetFileAttributesW((dir / "hidden").c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_DIRECTORY));
    // *.* would take all three files, so a count of one shows that both hidden and system keep an
    // entry out.
    const std::vector<FolderEntry> files = ListFiles(dir.path(), u"*.*");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].shown, u"shown.key");
    // Folders follow the same rule: only the one without the hidden attribute is listed.
    const std::vector<FolderEntry> folders = ListSubfolders(dir.path());
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0].shown, u"shown");
}

}  // namespace
}  // namespace sorvane
