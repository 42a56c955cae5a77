// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "fileio/io_error.h"
#include "folders/settings_location.h"
#include "folders/shipped_files.h"
#include "support/temp_dir.h"
#include "text/unicode.h"

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;
using test_support::WriteBytes;

// A program in "<tree>/bin/" and its installed data folder, each holding the files a case names.
struct Layout {
    const char* name;
    std::vector<const char*> beside;     // files beside the program
    std::vector<const char*> installed;  // files in the installed data folder
    // Whether a configuration home is passed to SettingsFilePath.
    bool config_home;
    bool fonts_installed;  // where pass.ttf is found
    // Whether the settings are expected in the configuration home rather than beside the program.
    bool settings_in_config;
};

// Settings go to the configuration home only when pass.ttf is found in the installed folder alone,
// a home is given and no sorvane.ini lies beside the program. A font beside the program wins over
// an installed one, as the fourth row shows.
const Layout kLayouts[] = {
    {"build folder", {"pass.ttf"}, {}, true, false, false},
    {"installed", {}, {"pass.ttf", "tahoma.ttf"}, true, true, true},
    {"installed, portable ini beside", {"sorvane.ini"}, {"pass.ttf"}, true, true, false},
    {"fonts beside and installed", {"pass.ttf"}, {"pass.ttf"}, true, false, false},
    {"no fonts anywhere", {}, {}, true, false, false},
    {"installed without a home", {}, {"pass.ttf"}, false, true, false},
};

TEST(ProgramFiles, FontsAndSettingsFollowTheLayout) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        TempDir tree;
        fs::create_directories(tree / "bin");
        // The program folder ends in a separator, so file names are appended straight to it.
        const std::u16string program = tree.U16("bin") + u"/";
        // The installed folder is worked out from the program folder, so each case gets its own
        // inside the temporary tree.
        const std::u16string data = InstalledDataDirectory(program);
        fs::create_directories(Utf16ToUtf8(data));
        for (const char* file : layout.beside) WriteBytes(tree / "bin" / file, "x");
        for (const char* file : layout.installed) WriteBytes(fs::path(Utf16ToUtf8(data)) / file, "x");
        const std::u16string config = tree.U16("home/.config");

        // pass.ttf is looked for beside the program first, then in the installed folder. Where it
        // is in neither, the path beside the program is still returned.
        EXPECT_EQ(ShippedFilePath(program, u"pass.ttf"), (layout.fonts_installed ? data : program) + u"pass.ttf");
        // Running installed goes by where pass.ttf is found, so it matches fonts_installed in
        // every row.
        EXPECT_EQ(RunsInstalled(program), layout.fonts_installed);
        const auto home = layout.config_home ? std::optional(config) : std::nullopt;
        EXPECT_EQ(SettingsFilePath(program, home),
                  layout.settings_in_config ? config + u"/sorvane/sorvane.ini" : program + u"sorvane.ini");
    }
}

TEST(ProgramFiles, EachFontIsLookedForOnItsOwn) {
    TempDir tree;
    fs::create_directories(tree / "bin");
    const std::u16string program = tree.U16("bin") + u"/";
    const std::u16string data = InstalledDataDirectory(program);
    fs::create_directories(Utf16ToUtf8(data));
    WriteBytes(tree / "bin" / "pass.ttf", "x");
    WriteBytes(fs::path(Utf16ToUtf8(data)) / "tahoma.ttf", "x");
    EXPECT_EQ(ShippedFilePath(program, u"pass.ttf"), program + u"pass.ttf");
    // Finding pass.ttf beside the program does not send tahoma.ttf there; each name finds its own
    // folder.
    EXPECT_EQ(ShippedFilePath(program, u"tahoma.ttf"), data + u"tahoma.ttf");
}

TEST(ProgramFiles, InstalledDataFolderIsResolvedAndBelowTheProgramsPrefix) {
    const std::u16string data = InstalledDataDirectory(u"/usr/bin/");
    // The path carries no .. steps, so its prefix can be compared as text.
    EXPECT_EQ(data.find(u".."), std::u16string::npos);
    EXPECT_EQ(data.substr(0, 5), u"/usr/");
    // The last 9 characters are exactly /sorvane/, separators included.
    EXPECT_EQ(data.substr(data.size() - 9), u"/sorvane/");
}

// Returns the permission bits, including setuid, setgid and sticky, or 0 where stat fails; no
// expected mode is 0.
mode_t ModeOf(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

TEST(ProgramFiles, SettingsFolderIsCreatedOwnerOnly) {
    TempDir dir;
    // Every missing folder down to the settings file is made with mode 0700, but not the file
    // itself.
    CreateSettingsFolder(dir.U16("home/.config/sorvane/sorvane.ini"), dir.U16("usr/bin/"));
    EXPECT_EQ(ModeOf(dir / "home/.config"), 0700u);
    EXPECT_EQ(ModeOf(dir / "home/.config/sorvane"), 0700u);
    EXPECT_FALSE(fs::exists(dir / "home/.config/sorvane/sorvane.ini"));
}

TEST(ProgramFiles, ExistingFoldersKeepTheirPermissions) {
    TempDir dir;
    fs::create_directories(dir / "config");
    ::chmod((dir / "config").c_str(), 0755);
    CreateSettingsFolder(dir.U16("config/sorvane/sorvane.ini"), dir.U16("usr/bin/"));
    // A folder that was already there keeps its 0755; only the new one is made 0700.
    EXPECT_EQ(ModeOf(dir / "config"), 0755u);
    EXPECT_EQ(ModeOf(dir / "config/sorvane"), 0700u);
}

TEST(ProgramFiles, ProgramFolderThatHasGoneIsNotMadeAgain) {
    TempDir dir;
    const std::u16string program = dir.U16("gone") + u"/";
    // The settings path lies in a program folder that is missing, and the call must not create it.
    CreateSettingsFolder(program + u"sorvane.ini", program);
    EXPECT_FALSE(fs::exists(dir / "gone"));
}

TEST(ProgramFiles, FileInTheWayOfTheSettingsFolderIsReported) {
    TempDir dir;
    WriteBytes(dir / "sorvane", "not a folder");
    try {
        CreateSettingsFolder(dir.U16("sorvane/sorvane.ini"), dir.U16("usr/bin/"));
        FAIL() << "no error";
    } catch (const IoError& error) {
        // The error names the part of the path that is in the way, the file, and not the settings
        // file.
        EXPECT_EQ(error.path(), dir.U16("sorvane"));
        EXPECT_NE(std::string(error.what()).find((dir / "sorvane").string()), std::string::npos);
    }
}

// Sets or removes an environment variable for one test and puts it back afterwards.
class ScopedVariable {
public:
    // Remembers any earlier value before changing it; a null value removes the variable.
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // Puts back the earlier value, or removes the variable if it had none.
    ~ScopedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    // Not copyable, because every copy would restore the variable again when destroyed.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Kept as the pointer given, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(ProgramFiles, ConfigHomeFollowsXdgRules) {
    struct Case {
        const char* xdg;
        const char* home;
        const char16_t* expected;
    };
    // Only an absolute XDG_CONFIG_HOME is used. A relative or empty one, or none, falls back to
    // .config in HOME, and a trailing separator in HOME is not doubled.
    const Case cases[] = {
        {"/x/config", "/h", u"/x/config"},
        {"relative/config", "/h", u"/h/.config"},  // a relative value is invalid
        {"", "/h/", u"/h/.config"},
        {nullptr, "/h", u"/h/.config"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        const ScopedVariable xdg("XDG_CONFIG_HOME", c.xdg);
        const ScopedVariable home("HOME", c.home);
        EXPECT_EQ(UserConfigHome(), std::u16string(c.expected));
    }
}

}  // namespace
}  // namespace sorvane
