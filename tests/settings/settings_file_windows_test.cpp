// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files and Windows access lists: never read when others may change them, saved owner-only,
// never saved into a folder others may change.
#include <windows.h>

#include <gtest/gtest.h>

#include "fileio/atomic_write.h"
#include "fileio/io_error.h"
#include "fileio/ownership_windows.h"
#include "settings/settings_file.h"
#include "support/access.h"
#include "support/temp_dir.h"

namespace sorvane {
namespace {

using test_support::OpenToEveryone;
using test_support::ReadBytes;
using test_support::TempDir;
using test_support::WriteBytes;

// OpenToEveryone gives the file an access list that lets every user change it. If it fails, the
// file system keeps no access lists and the test is skipped.
TEST(SettingsFile, AFileOthersMayChangeIsNotRead) {
    TempDir dir;
    WriteBytes(dir / "s.ini", "[FORM1]\nleft=77\n");
    if (!OpenToEveryone(dir / "s.ini")) GTEST_SKIP() << "no access lists on this file system";
    const SettingsFile file = SettingsFile::Load(dir.U16("s.ini"));
    EXPECT_EQ(file.trouble(), SettingsTrouble::kUntrusted);
    // An untrusted file gives its defaults, here 5 instead of the stored 77, and its message names
    // the path.
    EXPECT_EQ(file.ReadInteger(u"FORM1", u"left", 5), 5);
    EXPECT_NE(file.trouble_message().find(dir.U16("s.ini")), std::u16string::npos);
}

// A newly saved file must have no writer but its owner and must be owned by the current user. It
// must also read back and hold exactly one section line and one key line.
TEST(SettingsFile, TheSavedFileIsOwnerOnlyAndReadsBack) {
    TempDir dir;
    SettingsFile file = SettingsFile::Load(dir.U16("s.ini"));
    file.WriteInteger(u"FORM1", u"left", 6);
    file.Save();
    // OwnershipOf takes the path as a wide C string, which is what path::c_str gives on Windows.
    const FileOwnership saved = OwnershipOf((dir / "s.ini").c_str());
    EXPECT_FALSE(saved.writable_by_others);
    EXPECT_FALSE(saved.owned_by_another_user);
    EXPECT_EQ(SettingsFile::Load(dir.U16("s.ini")).ReadInteger(u"FORM1", u"left", 5), 6);
    EXPECT_EQ(ReadBytes(dir / "s.ini"), "[FORM1]\nleft=6\n");
}

// A folder every user may change must never receive the settings file. Save must throw with
// kFolderWritableByOthers in its message and leave no file there.
TEST(SettingsFile, NeverSavedIntoAFolderOthersMayChange) {
    TempDir dir;
    std::filesystem::create_directory(dir / "shared");
    if (!OpenToEveryone(dir / "shared")) GTEST_SKIP() << "no access lists on this file system";
    SettingsFile file = SettingsFile::Load(dir.U16("shared/sorvane.ini"));
    file.WriteInteger(u"FORM1", u"left", 6);
    try {
        file.Save();
        // ADD_FAILURE, unlike FAIL, lets the check after the try block still run when Save wrongly
        // succeeds.
        ADD_FAILURE() << "saved";
    } catch (const IoError& error) {
        EXPECT_NE(std::string(error.what()).find(kFolderWritableByOthers), std::string::npos) << error.what();
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "shared" / "sorvane.ini"));
}

}  // namespace
}  // namespace sorvane
