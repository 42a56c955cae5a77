// SPDX-License-Identifier: GPL-3.0-or-later
// Listing POSIX folders: links, dot files and names that are bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fileio/io_error.h"
#include "folders/folder_listing.h"
#include "support/temp_dir.h"

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;
using test_support::WriteBytes;

// Keeps the shown text in listing order, so comparing the result checks the sort as well.
std::vector<std::u16string> Shown(const std::vector<FolderEntry>& entries) {
    std::vector<std::u16string> shown;
    for (const FolderEntry& entry : entries) shown.push_back(entry.shown);
    return shown;
}

TEST(FolderListing, FilesAreSortedAndExcludeFoldersAndHiddenFiles) {
    TempDir dir;
    for (const char* name : {"b.key", "A.key", "c.txt", ".hidden.key", "noext", "Я.key", "а.key"})
        WriteBytes(dir / name, "x");
    fs::create_directory(dir / "folder.key");
    fs::create_directory(dir / ".hidden-folder");
    fs::create_symlink("b.key", dir / "link.key");
    fs::create_directory_symlink(dir / "folder.key", dir / "dirlink.key");
    // Sorting ignores case and puts Latin before Cyrillic. The link to b.key counts as a file,
    // while .hidden.key is left out.
    EXPECT_EQ(Shown(ListFiles(dir.U16(), u"*.key")),
              (std::vector<std::u16string>{u"A.key", u"b.key", u"link.key", u"а.key", u"Я.key"}));
    // Seven is every file but the hidden one: b.key, A.key, c.txt, noext, Я.key, а.key and
    // link.key.
    EXPECT_EQ(ListFiles(dir.U16(), u"*.*").size(), 7u);
    // A link to a folder is listed with the folders. .hidden-folder stays out, like a dot file.
    EXPECT_EQ(Shown(ListSubfolders(dir.U16())), (std::vector<std::u16string>{u"dirlink.key", u"folder.key"}));
    // A folder that is not there throws rather than giving an empty list.
    EXPECT_THROW(ListFiles(dir.U16("missing"), u"*.*"), IoError);
}

// Names carried over from old Windows archives are Windows-1251 bytes, invalid as UTF-8.
TEST(FolderListing, NamesThatAreNotUtf8StayDistinctFromTheirLookAlikes) {
    TempDir dir;
    const std::string cp1251 = "\xEA\xEB\xFE\xF7.key";  // "ключ.key" in Windows-1251
    const std::string replacement = "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.key";  // "����.key"
    const std::string cyrillic = "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87.key";                     // "ключ.key" in UTF-8
    const std::string lone_byte = "\xFF.key";
    // Each file holds its own name, so reading one back shows which file a listed name opens.
    for (const std::string& name : {cp1251, replacement, cyrillic, lone_byte}) WriteBytes(dir / name, name);
    fs::create_directory(dir / "\xCF\xE0\xEF\xEA\xE0");  // "Папка"

    const std::vector<FolderEntry> files = ListFiles(dir.path(), u"*.key");
    // All four files come back, however alike their shown text may look.
    ASSERT_EQ(files.size(), 4u);
    std::vector<std::string> names;
    for (const FolderEntry& entry : files) names.push_back(entry.name);
    // Both sides are sorted by bytes, because the listing is ordered by shown text and not by
    // name.
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected{cp1251, replacement, cyrillic, lone_byte};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    for (const FolderEntry& entry : files) {
        // name keeps the bytes as stored, and opening by it reaches that exact file.
        EXPECT_EQ(test_support::ReadBytes(dir.path() / entry.name), entry.name);  // each reaches its own file
        if (entry.name == cp1251) {
            EXPECT_EQ(entry.shown, u"ключ.key");  // shown as the archive meant it
        }
        if (entry.name == lone_byte) {
            EXPECT_EQ(entry.shown, u"я.key");
        }
    }
    const std::vector<FolderEntry> folders = ListSubfolders(dir.path());
    ASSERT_EQ(folders.size(), 1u);
    // The folder list also gives readable text, while name keeps the bytes the folder was made
    // with.
    EXPECT_EQ(folders[0].shown, u"Папка");
    EXPECT_EQ(folders[0].name, "\xCF\xE0\xEF\xEA\xE0");
}

}  // namespace
}  // namespace sorvane
