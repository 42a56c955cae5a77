// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/folder_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fileio/io_error.h"
#include "support/temp_dir.h"

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;
using test_support::WriteBytes;

// Collects the shown text in the listing's order.
std::vector<std::u16string> Shown(const std::vector<FolderEntry>& entries) {
    std::vector<std::u16string> shown;
    for (const FolderEntry& entry : entries) shown.push_back(entry.shown);
    return shown;
}

TEST(FolderListing, MasksWithoutRegardToCase) {
    const struct {
        std::u16string name, mask;
        bool matches;
    } cases[] = {
        {u"a.key", u"*.key", true},
        {u"A.KEY", u"*.key", true},
        {u"a.key.txt", u"*.key", false},
        {u"a.keys", u"*.key", false},
        {u"noext", u"*.*", true},
        {u"a.txt", u"*.*", true},
        {u"a.txt", u"*.txt", true},
        {u"ab.key", u"?.key", false},
        {u"b.key", u"?.key", true},
        {u".key", u"*.key", true},
        {u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", u"*a*a*a*a*a*a*c", false},
    };
    // A mask must match the whole name, in any case. * may match nothing, as .key shows, and ?
    // matches exactly one character. *.* also takes names with no dot, such as noext. The long
    // last case has many stars and no way to match, and it must still come out false; a matcher
    // that tried every split of the stars would take very long on it.
    for (const auto& c : cases) EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches);
}

TEST(FolderListing, FilesAreSortedWithoutRegardToCaseAndFoldersApart) {
    TempDir dir;
    for (const char* name : {"b.key", "A.key", "c.txt", "noext", "Я.key", "а.key"}) WriteBytes(dir / name, "x");
    fs::create_directory(dir / "folder.key");
    fs::create_directory(dir / "Папка");
    EXPECT_EQ(Shown(ListFiles(dir.U16(), u"*.key")),
              (std::vector<std::u16string>{u"A.key", u"b.key", u"а.key", u"Я.key"}));
    // Six is every file, with or without a dot, and neither folder.
    EXPECT_EQ(ListFiles(dir.U16(), u"*.*").size(), 6u);
    // Folders are kept apart from files and sorted the same way, Latin before Cyrillic.
    EXPECT_EQ(Shown(ListSubfolders(dir.U16())), (std::vector<std::u16string>{u"folder.key", u"Папка"}));
    for (const FolderEntry& entry : ListFiles(dir.U16(), u"*.key"))
        EXPECT_EQ(test_support::ReadBytes(dir.path() / entry.name), "x");  // each name reaches its file
    EXPECT_THROW(ListFiles(dir.U16("missing"), u"*.*"), IoError);
}

}  // namespace
}  // namespace sorvane
