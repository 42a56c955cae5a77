// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/path_names.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "folders/program_directory.h"
#include "text/unicode.h"

namespace sorvane {
namespace {

// Short names for the two path styles the cases switch between.
constexpr auto kWin = PathStyle::kWindows;
constexpr auto kPosix = PathStyle::kPosix;

struct Case {
    std::u16string input;
    PathStyle style;
    std::u16string expected;
};

// Labels a failing case with its input and style; the expected text is not printed.
std::string Show(const Case& c) { return Utf16ToUtf8(c.input) + (c.style == kWin ? " (Windows)" : " (POSIX)"); }

TEST(PathNames, ExtractOnlyFileName) {
    // The extension after the last dot is cut where it first occurs, without regard to case. So
    // a.keyring.key loses its first .key and gives aring.key, while archive.tar.key keeps .tar. A
    // dot in a folder name is never read as the extension.
    const Case cases[] = {
        {u"C:\\keys\\mail.key", kWin, u"mail"},
        {u"C:\\keys\\noext", kWin, u"noext"},
        {u"C:\\keys\\.key", kWin, u""},
        {u"C:\\keys\\archive.tar.key", kWin, u"archive.tar"},
        {u"C:\\keys\\a.keyring.key", kWin, u"aring.key"},
        {u"C:\\keys\\MAIL.KEY", kWin, u"MAIL"},
        {u"C:mail.key", kWin, u"mail"},
        {u"C:\\dotted.dir\\plain", kWin, u"plain"},
        {u"/home/u/mail.key", kPosix, u"mail"},
        {u"/home/u.d/plain", kPosix, u"plain"},
        {u"/k/a.keyring.key", kPosix, u"aring.key"},
        {u"name.txt", kPosix, u"name"},
    };
    for (const auto& c : cases) EXPECT_EQ(ExtractOnlyFileName(c.input, c.style), c.expected) << Show(c);
}

TEST(PathNames, UpDir) {
    const Case cases[] = {
        {u"C:\\data\\keys", kWin, u"C:\\data"},
        {u"C:\\data", kWin, u"C:\\"},
        {u"C:\\", kWin, u"C:\\"},
        {u"\\\\server\\share\\folder", kWin, u"\\\\server\\share"},
        {u"C:\\keys\\", kWin, u"C:\\keys"},
        {u"nothing", kWin, u""},
        {u"/data/keys", kPosix, u"/data"},
        {u"/data", kPosix, u"/"},
        {u"/", kPosix, u"/"},
        {u"/keys/", kPosix, u"/keys"},
        {u"nothing", kPosix, u""},
    };
    for (const auto& c : cases) EXPECT_EQ(UpDir(c.input, c.style), c.expected) << Show(c);
}

TEST(PathNames, ThisDir) {
    // The result is the text after the last separator. A root is kept whole, and a trailing
    // separator leaves nothing.
    const Case cases[] = {
        {u"C:\\data\\keys", kWin, u"keys"},
        {u"C:\\", kWin, u"C:\\"},
        {u"C:\\a", kWin, u"a"},
        {u"C:\\keys\\", kWin, u""},
        {u"nothing", kWin, u""},
        {u"/data/keys", kPosix, u"keys"},
        {u"/", kPosix, u"/"},
        {u"/a", kPosix, u"a"},
        {u"/keys/", kPosix, u""},
        {u"nothing", kPosix, u""},
    };
    for (const auto& c : cases) EXPECT_EQ(ThisDir(c.input, c.style), c.expected) << Show(c);
}

TEST(PathNames, JoinAndRoots) {
    // JoinPath always puts a separator between the parts, so a root that already ends in one gets
    // two.
    EXPECT_EQ(JoinPath(u"C:\\", u"Temp.key", kWin), u"C:\\\\Temp.key");
    EXPECT_EQ(JoinPath(u"/data", u"Temp.key", kPosix), u"/data/Temp.key");
    // ChildPath adds a separator only when the folder lacks one, which keeps roots from doubling
    // it.
    EXPECT_EQ(ChildPath(u"C:\\", u"a.key", kWin), u"C:\\a.key");
    EXPECT_EQ(ChildPath(u"C:\\keys", u"a.key", kWin), u"C:\\keys\\a.key");
    EXPECT_EQ(ChildPath(u"/", u"a.key", kPosix), u"/a.key");
    EXPECT_EQ(ChildPath(u"/keys", u"a.key", kPosix), u"/keys/a.key");
    EXPECT_TRUE(IsRootFolder(u"C:\\", kWin));
    EXPECT_FALSE(IsRootFolder(u"C:\\data", kWin));
    EXPECT_TRUE(IsRootFolder(u"/", kPosix));
    EXPECT_FALSE(IsRootFolder(u"/data", kPosix));
}

TEST(PathNames, FolderHoldsItselfAndWhatIsBelowIt) {
    // Holding is decided by whole names, so /data does not hold /database. Case counts on POSIX
    // but is ignored on Windows, including the drive letter.
    const struct {
        std::u16string root, folder;
        PathStyle style;
        bool holds;
    } cases[] = {
        {u"/", u"/", kPosix, true},
        {u"/", u"/data/keys", kPosix, true},
        {u"/data", u"/data/keys", kPosix, true},
        {u"/data", u"/database", kPosix, false},
        {u"/data", u"/Data/keys", kPosix, false},
        {u"C:\\", u"C:\\keys", kWin, true},
        {u"C:\\", u"c:\\keys", kWin, true},
        {u"D:\\", u"C:\\keys", kWin, false},
        {u"C:\\Data", u"c:\\data\\keys", kWin, true},
        {u"C:\\Data", u"C:\\Database", kWin, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FolderHolds(c.root, c.folder, c.style), c.holds) << Show({c.folder, c.style, c.root});
}

// This test program's own folder, whatever the working folder.
TEST(ProgramDirectory, IsTheExecutablesFolderWithASeparator) {
    const std::u16string folder = ProgramDirectory();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), PathSeparator());
    EXPECT_TRUE(std::filesystem::path(folder).is_absolute());
    bool found = false;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder)))
        found = found || entry.path().stem() == "folders_tests";
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace sorvane
