// SPDX-License-Identifier: GPL-3.0-or-later
// Key files and POSIX permissions, links and locales.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <string>

#include "fileio/io_error.h"
#include "keystore/key_file.h"
#include "support/temp_dir.h"

namespace sorvane {
namespace {

using test_support::ReadBytes;
using test_support::TempDir;
using test_support::WriteBytes;

// The window runs under the user's locale; the reason then comes in the user's language, and in
// UTF-8 like the rest of the message even under a locale of another character set.
TEST(ReadKeyLine, TheReasonFollowsTheLocale) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    TempDir dir;
    int tried = 0;
    for (const char* locale : {"ru_RU.UTF-8", "ru_RU.KOI8-R"}) {
        if (!std::setlocale(LC_ALL, locale)) continue;
        ++tried;
        std::string message;
        try {
            ReadKeyLine(dir.U16("missing.key"));
        } catch (const IoError& error) {
            message = error.what();
        }
        std::setlocale(LC_ALL, saved.c_str());
        EXPECT_NE(message.find("Нет такого файла или каталога"), std::string::npos) << locale << ": " << message;
    }
    if (tried == 0) GTEST_SKIP() << "no Russian locale on this system";
}

TEST(WriteKeyLine, NewFilesAreOwnerOnlyAndOldOnesKeepTheirMode) {
    TempDir dir;
    WriteKeyLine(dir.U16("new.key"), u"a");
    struct stat info {};
    ASSERT_EQ(::stat((dir / "new.key").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    WriteBytes(dir / "shared.key", "old\r\n");
    ::chmod((dir / "shared.key").c_str(), 0640);
    WriteKeyLine(dir.U16("shared.key"), u"b");
    ASSERT_EQ(::stat((dir / "shared.key").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(WriteKeyLine, ALinkStaysALinkAndItsTargetIsWritten) {
    TempDir dir;
    std::filesystem::create_directory(dir / "real");
    WriteBytes(dir / "real" / "target.key", "old\r\n");
    std::filesystem::create_symlink("real/target.key", dir / "link.key");
    WriteKeyLine(dir.U16("link.key"), u"through the link");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.key"));
    EXPECT_EQ(ReadBytes(dir / "real" / "target.key"), "through the link\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "real"), {}), 1);
}

TEST(WriteKeyLine, RefusesAReadOnlyFileAndUpdatesInPlaceInAFolderWithoutWriteAccess) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
    TempDir dir;
    WriteBytes(dir / "ro.key", "keep\r\n");
    ::chmod((dir / "ro.key").c_str(), 0400);
    EXPECT_THROW(WriteKeyLine(dir.U16("ro.key"), u"new"), IoError);
    EXPECT_EQ(ReadBytes(dir / "ro.key"), "keep\r\n");

    // A key file in a folder we may not write: no temporary file can go there, the file itself is updated.
    std::filesystem::create_directory(dir / "locked");
    WriteBytes(dir / "locked" / "k.key", "a much longer old key\r\nsecond line\r\n");
    ::chmod((dir / "locked").c_str(), 0500);
    WriteKeyLine(dir.U16("locked/k.key"), u"new");
    EXPECT_EQ(ReadBytes(dir / "locked" / "k.key"), "new\r\n");
    EXPECT_THROW(WriteKeyLine(dir.U16("locked/other.key"), u"new"), IoError);  // a new file cannot be made
    EXPECT_FALSE(std::filesystem::exists(dir / "locked" / "other.key"));
}

}  // namespace
}  // namespace sorvane
