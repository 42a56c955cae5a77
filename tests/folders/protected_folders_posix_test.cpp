// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/protected_folders.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "folders/mounted_volumes.h"
#include "support/temp_dir.h"
#include "text/unicode.h"

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;

// Sets $HOME for the life of the object.
class ScopedHome {
public:
    // Saves any earlier HOME so the destructor can restore it.
    explicit ScopedHome(const std::string& home) {
        if (const char* old = std::getenv("HOME")) saved_ = old;
        ::setenv("HOME", home.c_str(), 1);
    }
    ~ScopedHome() {
        if (saved_)
            ::setenv("HOME", saved_->c_str(), 1);
        else
            ::unsetenv("HOME");
    }

private:
    // Empty when HOME was unset, and then the destructor removes HOME.
    std::optional<std::string> saved_;
};

TEST(ProtectionOf, TheRootTheHomeFolderAndVolumeRootsByTextAndByIdentity) {
    TempDir dir;
    const fs::path real = fs::canonical(dir.path());
    fs::create_directories(real / "home/keys");
    fs::create_directories(real / "volume/keys");
    // again points at the temporary folder itself, giving a second path to every folder inside it.
    fs::create_directory_symlink(real, real / "again");
    fs::create_directory_symlink(real / "home", real / "link-to-home");
    const ScopedHome home((real / "home").string());
    // The mount list names the volume through dir, while the queries use resolved paths, so the
    // two may differ in text.
    const std::vector<std::u16string> mounts = {u"/", dir.U16("volume")};
    const auto of = [&](const fs::path& path) { return ProtectionOf(Utf8ToUtf16(path.string()), mounts); };

    EXPECT_EQ(ProtectionOf(u"/", {}), FolderProtection::kRoot);
    // A doubled separator still names the root.
    EXPECT_EQ(ProtectionOf(u"//", {}), FolderProtection::kRoot);
    EXPECT_EQ(of(real / "home"), FolderProtection::kHome);
    EXPECT_EQ(ProtectionOf(Utf8ToUtf16((real / "home").string()) + u"/", {}), FolderProtection::kHome);
    // again/home is a different text for the same folder as HOME, so it is matched by identity.
    EXPECT_EQ(of(real / "again/home"), FolderProtection::kHome);  // another path to the same folder
    EXPECT_EQ(of(real / "volume"), FolderProtection::kMountPoint);
    EXPECT_EQ(of(real / "again/volume"), FolderProtection::kMountPoint);
    // What lies inside them, and a link that would only lose its own name, may go.
    EXPECT_EQ(of(real / "home/keys"), FolderProtection::kNone);
    EXPECT_EQ(of(real / "volume/keys"), FolderProtection::kNone);
    // Deleting a link takes only its name, so a link to the home folder is not protected.
    EXPECT_EQ(of(real / "link-to-home"), FolderProtection::kNone);
    EXPECT_EQ(of(real / "missing"), FolderProtection::kNone);
}

TEST(ProtectionOf, AHomeThatIsALinkIsKeptByName) {
    TempDir dir;
    const fs::path real = fs::canonical(dir.path());
    fs::create_directory(real / "data");
    fs::create_directory_symlink(real / "data", real / "home");
    const ScopedHome home((real / "home").string());
    // Both the link named in HOME and the folder it leads to count as home.
    EXPECT_EQ(ProtectionOf(Utf8ToUtf16((real / "home").string()), {}), FolderProtection::kHome);
    EXPECT_EQ(ProtectionOf(Utf8ToUtf16((real / "data").string()), {}), FolderProtection::kHome);
}

TEST(ProtectionOf, AFolderOnAnotherDeviceThanItsParentIsAVolumeRoot) {
    struct stat root {
    }, proc{};
    // Skipped unless both stat calls succeed and /proc lies on another device than /.
    if (::stat("/", &root) != 0 || ::stat("/proc", &proc) != 0 || root.st_dev == proc.st_dev)
        GTEST_SKIP() << "no /proc of its own here";
    // /proc is not in the empty mount list, so the device change from its parent alone makes it a
    // volume root.
    EXPECT_EQ(ProtectionOf(u"/proc", {}), FolderProtection::kMountPoint);
}

// The drive list: the root first, then in text order, each once, each a folder that is there; the
// kernel's own file systems never.
TEST(MountedVolumeRoots, TheRootFirstThenEachVolumeOnce) {
    const std::vector<std::u16string> roots = MountedVolumeRoots();
    ASSERT_FALSE(roots.empty());
    EXPECT_EQ(roots.front(), u"/");
    // From the second entry on, the list is in text order; the root is checked on its own.
    EXPECT_TRUE(std::is_sorted(roots.begin() + 1, roots.end()));
    // With the rest sorted, equal names would sit side by side, so no adjacent pair means each
    // name appears once.
    EXPECT_EQ(std::adjacent_find(roots.begin(), roots.end()), roots.end());
    for (const std::u16string& root : roots) {
        EXPECT_TRUE(fs::is_directory(Utf16ToUtf8(root))) << Utf16ToUtf8(root);
        // A separator is added before the prefix test, so a name such as /devices is not taken for
        // /dev.
        for (const std::u16string system : {u"/proc", u"/sys", u"/dev"})
            EXPECT_FALSE(root == system || root.starts_with(system + u"/")) << Utf16ToUtf8(root);
    }
}

}  // namespace
}  // namespace sorvane
