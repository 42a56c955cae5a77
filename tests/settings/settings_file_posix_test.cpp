// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files and POSIX owners, permissions and folders.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "fileio/atomic_write.h"
#include "fileio/io_error.h"
#include "settings/settings_file.h"
#include "support/temp_dir.h"

namespace sorvane {
namespace {

using test_support::ReadBytes;
using test_support::TempDir;
using test_support::WriteBytes;

// Another user who may write the settings could plant a master key of theirs, or read ours.
TEST(SettingsFile, AFileOthersMayWriteIsNotReadAndTheSavedOneIsOwnerOnly) {
    // Each row sets a settings file's mode, owner and group. It then checks whether the file is
    // trusted and read, and whether saving is allowed and leaves the file owner-only.
    TempDir dir;
    // Only root may give a file to another user or to a group it is not in, so those rows run only
    // as root.
    const bool root = ::geteuid() == 0;
    constexpr gid_t kSharedGroup = 4244;  // no group of root's own
    // group 0 means "keep the file's group"; needs_root marks rows that need chown powers.
    const struct {
        const char* name;
        mode_t mode;
        uid_t owner;
        gid_t group;  // kept when 0
        SettingsTrouble trouble;
        bool needs_root;
    } cases[] = {
        {"world-writable", 0666, ::geteuid(), 0, SettingsTrouble::kUntrusted, false},
        {"readable-by-all", 0644, ::geteuid(), 0, SettingsTrouble::kNone, false},
        {"writable by a shared group", 0664, ::geteuid(), kSharedGroup, SettingsTrouble::kUntrusted, true},
        // A user-private group (root's "root" is one) has no one else in it.
        {"writable by our private group", 0664, ::geteuid(), 0, SettingsTrouble::kNone, true},
        {"another user's", 0600, 4242, 0, SettingsTrouble::kUntrusted, true},
    };
    for (const auto& c : cases) {
        // Rows that need chown powers are skipped for ordinary users.
        if (c.needs_root && !root) continue;
        SCOPED_TRACE(c.name);
        // Each row gets its own file named after it, so no row sees another's mode or owner.
        const std::filesystem::path path = dir / (std::string(c.name) + ".ini");
        WriteBytes(path, "[FORM1]\nleft=77\n");
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        // Passing (gid_t)-1 makes chown leave the group as it is. An ordinary user may still
        // "chown" the file to itself with it.
        ASSERT_EQ(::chown(path.c_str(), c.owner, c.group != 0 ? c.group : static_cast<gid_t>(-1)), 0);
        SettingsFile file = SettingsFile::Load(path.u16string());
        EXPECT_EQ(file.trouble(), c.trouble);
        // An untrusted file gives no values, so the default 5 comes back instead of the stored 77.
        // A file only readable by all (0644) is still trusted.
        EXPECT_EQ(file.ReadInteger(u"FORM1", u"left", 5), c.trouble == SettingsTrouble::kNone ? 77 : 5);
        if (c.trouble == SettingsTrouble::kUntrusted) {
            // The message names the file's path.
            EXPECT_NE(file.trouble_message().find(path.u16string()), std::u16string::npos);
        }
        file.WriteInteger(u"FORM1", u"left", 6);
        // A file owned by another user is never saved into. Save throws and the bytes on disk stay
        // exactly as written above.
        if (c.owner != ::geteuid()) {
            EXPECT_THROW(file.Save(), IoError);  // never into a file of theirs
            EXPECT_EQ(ReadBytes(path), "[FORM1]\nleft=77\n");
            continue;
        }
        // A saved file always ends up with mode 0600, whatever it had. For example, the 0666 row
        // becomes 0600 and so does the 0644 one.
        file.Save();
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
}

// A path that runs through a regular file as if it were a folder cannot be opened. That is
// reported as unreadable, with the path in the message. A path to nothing at all is simply missing
// and gives no trouble.
TEST(SettingsFile, AFileThatIsThereButCannotBeReadIsUnreadableNotMissing) {
    TempDir dir;
    WriteBytes(dir / "file", "");
    const SettingsFile through_a_file = SettingsFile::Load(dir.U16("file/sorvane/sorvane.ini"));
    EXPECT_EQ(through_a_file.trouble(), SettingsTrouble::kUnreadable);
    EXPECT_NE(through_a_file.trouble_message().find(u"file/sorvane/sorvane.ini"), std::u16string::npos);
    EXPECT_EQ(SettingsFile::Load(dir.U16("missing.ini")).trouble(), SettingsTrouble::kNone);
}

// Each row sets the mode and group of the folder the settings are saved into, and says whether
// Save may write there.
TEST(SettingsFile, NeverSavedIntoAFolderOthersMayWrite) {
    TempDir dir;
    const bool root = ::geteuid() == 0;
    const struct {
        const char* name;
        mode_t mode;
        gid_t group;  // kept when 0
        bool saved;
        bool needs_root;
    } cases[] = {
        {"sticky-and-open-to-all", 01777, 0, false, false},
        {"our-own", 0755, 0, true, false},
        {"shared-group", 0775, 4244, false, true},
        {"our-private-group", 0775, 0, true, true},  // umask 002 on user-private-group systems
    };
    for (const auto& c : cases) {
        // The rows that change a folder's group run only as root.
        if (c.needs_root && !root) continue;
        SCOPED_TRACE(c.name);
        const std::filesystem::path folder = dir / c.name;
        std::filesystem::create_directory(folder);
        ASSERT_EQ(::chmod(folder.c_str(), c.mode), 0);
        if (c.group != 0) {
            // Passing (uid_t)-1 makes chown leave the owner as it is, so only the folder's group
            // changes.
            ASSERT_EQ(::chown(folder.c_str(), static_cast<uid_t>(-1), c.group), 0);
        }
        SettingsFile file = SettingsFile::Load((folder / "sorvane.ini").u16string());
        file.WriteInteger(u"FORM1", u"left", 6);
        // Save either succeeds or throws IoError. A refusal must mention kFolderWritableByOthers,
        // and whichever happens must match the row.
        try {
            file.Save();
            EXPECT_TRUE(c.saved);
        } catch (const IoError& error) {
            EXPECT_FALSE(c.saved) << error.what();
            EXPECT_NE(std::string(error.what()).find(kFolderWritableByOthers), std::string::npos) << error.what();
        }
        // A refused save leaves no settings file behind, not even a partial one.
        EXPECT_EQ(std::filesystem::exists(folder / "sorvane.ini"), c.saved);
    }
}

}  // namespace
}  // namespace sorvane
