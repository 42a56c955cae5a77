// SPDX-License-Identifier: GPL-3.0-or-later
// Where the Windows programs keep their settings: beside themselves wherever they may write there
// (portable use), else in the user's application data.
#include <windows.h>

#include <gtest/gtest.h>

#include "fileio/io_error.h"
#include "folders/settings_location.h"
#include "folders/shipped_files.h"
#include "support/access.h"
#include "support/access_windows.h"
#include "support/temp_dir.h"

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;
using test_support::WriteBytes;

// Takes the right to add files away from everyone; false where the file system keeps no access lists
// or does not enforce them.
bool MakeUnwritable(const fs::path& folder) {
    if (!test_support::SetAccessList(folder, L"D:P(A;;FRFX;;;WD)", true)) return false;
    const HANDLE probe = ::CreateFileW((folder / "probe").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (probe == INVALID_HANDLE_VALUE) return true;
    ::CloseHandle(probe);
    return false;
}

TEST(ProgramFiles, SettingsStayBesideAProgramThatMayWriteThere) {
    TempDir dir;
    fs::create_directories(dir / "Sorvane");
    const std::u16string program = dir.U16("Sorvane") + u"\\";
    EXPECT_TRUE(SettingsBelongBesideProgram(program));
    EXPECT_EQ(SettingsFilePath(program, dir.U16("AppData")), program + u"sorvane.ini");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "Sorvane"), {}), 0);  // the probe is gone
    EXPECT_EQ(ShippedFilePath(program, u"pass.ttf"), program + u"pass.ttf");
}

TEST(ProgramFiles, AProgramFolderThatCannotBeWrittenSendsTheSettingsToAppData) {
    TempDir dir;
    fs::create_directories(dir / "Program Files" / "Sorvane");
    const std::u16string program = dir.U16("Program Files\\Sorvane") + u"\\";
    if (!MakeUnwritable(dir / "Program Files" / "Sorvane")) GTEST_SKIP() << "access lists are not enforced here";
    EXPECT_FALSE(SettingsBelongBesideProgram(program));
    const std::u16string app_data = dir.U16("AppData");
    EXPECT_EQ(SettingsFilePath(program, app_data), app_data + u"\\Sorvane\\sorvane.ini");
    EXPECT_EQ(SettingsFilePath(program, std::nullopt), program + u"sorvane.ini");
}

// Settings are never saved into a folder others may change: they go to the user's folder instead.
TEST(ProgramFiles, AProgramFolderOthersMayChangeSendsTheSettingsToAppData) {
    TempDir dir;
    fs::create_directories(dir / "Tools" / "Sorvane");
    if (!test_support::OpenToEveryone(dir / "Tools" / "Sorvane")) GTEST_SKIP() << "no access lists here";
    const std::u16string program = dir.U16("Tools\\Sorvane") + u"\\";
    EXPECT_FALSE(SettingsBelongBesideProgram(program));
    EXPECT_EQ(SettingsFilePath(program, dir.U16("AppData")), dir.U16("AppData") + u"\\Sorvane\\sorvane.ini");
}

TEST(ProgramFiles, AnIniBesideTheProgramAlwaysWins) {
    TempDir dir;
    fs::create_directories(dir / "Sorvane");
    WriteBytes(dir / "Sorvane" / "sorvane.ini", "[FORM1]\n");
    const std::u16string program = dir.U16("Sorvane") + u"\\";
    EXPECT_EQ(SettingsFilePath(program, dir.U16("AppData")), program + u"sorvane.ini");
}

TEST(ProgramFiles, TheSettingsFolderIsCreatedInAppData) {
    TempDir dir;
    const std::u16string settings = dir.U16("AppData\\Roaming\\Sorvane\\sorvane.ini");
    CreateSettingsFolder(settings, dir.U16("Program Files\\Sorvane") + u"\\");
    EXPECT_TRUE(fs::is_directory(dir / "AppData" / "Roaming" / "Sorvane"));
    EXPECT_FALSE(fs::exists(dir / "AppData" / "Roaming" / "Sorvane" / "sorvane.ini"));
}

TEST(ProgramFiles, TheConfigurationFolderIsTheRoamingAppData) {
    const std::optional<std::u16string> home = UserConfigHome();
    ASSERT_TRUE(home.has_value());
    EXPECT_TRUE(fs::is_directory(fs::path(*home)));
}

}  // namespace
}  // namespace sorvane
