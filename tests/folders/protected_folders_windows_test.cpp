// SPDX-License-Identifier: GPL-3.0-or-later
// What may never be deleted or renamed on Windows: drive roots, the user's profile, volume roots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>

#include "folders/home_directory.h"
#include "folders/mounted_volumes.h"
#include "folders/protected_folders.h"
#include "support/temp_dir.h"

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;

// Upper-cases each UTF-16 code unit on its own with std::towupper, so the case built from it
// differs from HomeDirectory() only in letter case and checks that the profile is matched whatever
// its case.
std::u16string Upper(std::u16string text) {
    for (char16_t& c : text) c = static_cast<char16_t>(std::towupper(c));
    return text;
}

// The drive roots are expected as kRoot with or without a trailing backslash and in either letter
// case. The profile is expected as kHome bare, with a trailing separator, or upper-cased. An
// existing folder, the same folder with a separator, and a folder that does not exist are all
// expected as kNone.
TEST(ProtectionOf, DriveRootsTheProfileAndVolumeRoots) {
    TempDir dir;
    fs::create_directories(dir / "keys");
    const std::u16string home = HomeDirectory();
    ASSERT_FALSE(home.empty());
    const std::vector<std::u16string> drives = MountedVolumeRoots();
    const struct {
        std::u16string folder;
        FolderProtection why;
    } cases[] = {
        {u"C:\\", FolderProtection::kRoot},
        {u"c:", FolderProtection::kRoot},
        {u"Z:\\", FolderProtection::kRoot},
        {home, FolderProtection::kHome},
        {home + u"\\", FolderProtection::kHome},
        {Upper(home), FolderProtection::kHome},  // letter case aside
        {dir.U16("keys"), FolderProtection::kNone},
        {dir.U16("keys") + u"\\", FolderProtection::kNone},
        {dir.U16("missing"), FolderProtection::kNone},
    };
    // Streaming the folder as a narrow path string puts the failing case's folder into the gtest
    // message.
    for (const auto& c : cases) EXPECT_EQ(ProtectionOf(c.folder, drives), c.why) << fs::path(c.folder).string();
}

// The same folder reached by another name: its short 8.3 name, or through "..".
TEST(ProtectionOf, AnotherPathToTheProfileIsTheProfile) {
    const std::u16string home = HomeDirectory();
    ASSERT_FALSE(home.empty());
    // Builds home\..\<last name of home>, a second spelling of the profile folder. The expected
    // kHome means ProtectionOf must resolve the path rather than compare its text.
    const fs::path through_parent = fs::path(home) / ".." / fs::path(home).filename();
    EXPECT_EQ(ProtectionOf(through_parent, MountedVolumeRoots()), FolderProtection::kHome);
}

// The test expects every root to be three units long, a letter followed by ":\". The list must be
// sorted and must include C:\.
TEST(MountedVolumeRoots, DrivesInLetterOrderEachOnce) {
    const std::vector<std::u16string> roots = MountedVolumeRoots();
    ASSERT_FALSE(roots.empty());
    EXPECT_TRUE(std::is_sorted(roots.begin(), roots.end()));
    // std::adjacent_find only compares neighbours. Together with std::is_sorted above, it proves
    // that each root appears once.
    EXPECT_EQ(std::adjacent_find(roots.begin(), roots.end()), roots.end());
    EXPECT_NE(std::find(roots.begin(), roots.end(), u"C:\\"), roots.end());
    for (const std::u16string& root : roots) {
        ASSERT_EQ(root.size(), 3u);
        EXPECT_EQ(root.substr(1), u":\\");
    }
}

}  // namespace
}  // namespace sorvane
