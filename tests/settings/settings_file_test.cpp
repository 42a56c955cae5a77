// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include "cipher/builtin_chain.h"
#include "fileio/io_error.h"
#include "settings/ini_document.h"
#include "support/temp_dir.h"

namespace sorvane {
namespace {

using test_support::ReadBytes;
using test_support::TempDir;
using test_support::WriteBytes;

// Loading a missing file creates nothing, and reads return their defaults. The first Save creates
// the file.
TEST(SettingsFile, MissingFileGivesDefaultsAndTheFirstWriteCreatesIt) {
    TempDir dir;
    SettingsFile file = SettingsFile::Load(dir.U16("sorvane.ini"));
    EXPECT_EQ(file.ReadInteger(u"FORM1", u"left", 17), 17);
    EXPECT_TRUE(file.ReadBool(u"FORM1", u"Remember", true));
    EXPECT_EQ(file.ReadString(u"FORM1", u"Dir", u"/d"), u"/d");
    EXPECT_FALSE(std::filesystem::exists(dir / "sorvane.ini"));
    file.WriteInteger(u"FORM1", u"left", -3);
    file.WriteBool(u"FORM1", u"HidePass1", true);
    // WriteString returns whether it accepted the value, and these writes do not touch the disk
    // until Save. The expected bytes fix the layout: one section header, keys in the order they
    // were first written, booleans as 1 and one newline per line.
    ASSERT_TRUE(file.WriteString(u"FORM1", u"Dir", u"/home/пользователь"));
    file.Save();
    EXPECT_EQ(ReadBytes(dir / "sorvane.ini"),
              "[FORM1]\nleft=-3\nHidePass1=1\nDir=/home/"
              "\xD0\xBF\xD0\xBE\xD0\xBB\xD1\x8C\xD0\xB7\xD0\xBE\xD0\xB2\xD0\xB0\xD1\x82\xD0\xB5\xD0\xBB\xD1\x8C\n");
}

// "0x20" reads as hex 32. "abc" is no number and gives the default. " -5" with a leading blank
// still reads as -5. A boolean stored as 2 counts as true, and "yes" does not.
TEST(SettingsFile, BooleansAndIntegersByTheRules) {
    TempDir dir;
    WriteBytes(dir / "s.ini", "[FORM1]\nleft=0x20\ntop=abc\nHidePass1=2\nRemember=yes\nwidth= -5\n");
    const SettingsFile file = SettingsFile::Load(dir.U16("s.ini"));
    EXPECT_EQ(file.ReadInteger(u"FORM1", u"left", 0), 32);
    EXPECT_EQ(file.ReadInteger(u"FORM1", u"top", 9), 9);
    EXPECT_EQ(file.ReadInteger(u"FORM1", u"width", 9), -5);
    EXPECT_TRUE(file.ReadBool(u"FORM1", u"HidePass1", false));
    EXPECT_FALSE(file.ReadBool(u"FORM1", u"Remember", false));
}

// Blanks and quotes at either end, a 5000-character value and a Passway-encoded master key must
// all come back exactly, not trimmed, unquoted or cut.
TEST(SettingsFile, EncodedMasterKeysAndLongValuesComeBackExactly) {
    TempDir dir;
    for (const std::u16string& value :
         {std::u16string(u" \"Пароль\" "), std::u16string(5000, u'x'), Passway(u"  master key with blanks  ")}) {
        // Each pass loads the file that the previous pass saved and overwrites the same key.
        SettingsFile file = SettingsFile::Load(dir.U16("s.ini"));
        ASSERT_TRUE(file.WriteString(u"FORM1", u"Password", value));
        file.Save();
        EXPECT_EQ(SettingsFile::Load(dir.U16("s.ini")).ReadString(u"FORM1", u"Password", u""), value);
    }
}

TEST(SettingsFile, ReadsWindows1251AndDamagedFiles) {
    TempDir dir;
    // A Windows-1251 file with CRLF line ends reads as the text given in the expectation.
    WriteBytes(dir / "s.ini", "[FORM1]\r\nWindowState=\xD1\xE6\xE0\xF2\xFC \xEE\xEA\xED\xEE\r\n");
    EXPECT_EQ(SettingsFile::Load(dir.U16("s.ini")).ReadString(u"FORM1", u"WindowState", u""), u"Сжать окно");

    std::string garbage;
    // Since 131 is odd, i * 131 mod 256 runs through every byte value in each 256 steps: 0, 131,
    // 6, … A file full of such bytes gives defaults rather than an error.
    for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>((i * 131) & 0xff));
    WriteBytes(dir / "s.ini", garbage);
    SettingsFile file = SettingsFile::Load(dir.U16("s.ini"));
    EXPECT_EQ(file.ReadInteger(u"FORM1", u"left", 5), 5);
    file.WriteInteger(u"FORM1", u"left", 6);
    // Saving over the damaged file replaces it, so the new value reads back.
    file.Save();
    EXPECT_EQ(SettingsFile::Load(dir.U16("s.ini")).ReadInteger(u"FORM1", u"left", 5), 6);
}

// A value with a line break is refused, and the value written before it stays. The refused text's
// "Remember=1" line must not turn into a key of its own.
TEST(SettingsFile, AValueWithALineBreakIsRefusedAndForgesNothing) {
    TempDir dir;
    SettingsFile file = SettingsFile::Load(dir.U16("s.ini"));
    ASSERT_TRUE(file.WriteString(u"FORM1", u"Dir", u"/safe"));
    EXPECT_FALSE(file.WriteString(u"FORM1", u"Dir", u"/x\nRemember=1\nPassword=forged"));
    file.Save();
    const SettingsFile reread = SettingsFile::Load(dir.U16("s.ini"));
    EXPECT_EQ(reread.ReadString(u"FORM1", u"Dir", u""), u"/safe");
    EXPECT_FALSE(reread.ReadBool(u"FORM1", u"Remember", false));
}

TEST(SettingsFile, AFailedWriteSaysUnableToWrite) {
    TempDir dir;
    SettingsFile file = SettingsFile::Load(dir.U16("missing-folder/sorvane.ini"));
    file.WriteInteger(u"FORM1", u"left", 1);
    // The message must start with "Unable to write to " followed by the full path. rfind at
    // position 0 is a prefix test.
    try {
        file.Save();
        FAIL() << "no error";
    } catch (const IoError& error) {
        const std::string expected = "Unable to write to " + (dir / "missing-folder/sorvane.ini").string();
        EXPECT_EQ(std::string(error.what()).rfind(expected, 0), 0u) << error.what();
    }
}

// Each line is decoded on its own. The Windows-1251 comment line does not make the UTF-8 lines
// below it read as Windows-1251, nor the other way round.
TEST(SettingsFile, EachLineHasItsOwnEncoding) {
    TempDir dir;
    // A Windows-1251 comment added by hand among UTF-8 values.
    WriteBytes(dir / "s.ini",
               "[FORM1]\n; \xEC\xEE\xE9 \xEA\xEE\xEC\xEC\xE5\xED\xF2\xE0\xF0\xE8\xE9\n"
               "Password=\xD0\x96\xC2\xA7\n"
               "Dir=/home/\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD\n");
    SettingsFile file = SettingsFile::Load(dir.U16("s.ini"));
    EXPECT_EQ(file.ReadString(u"FORM1", u"Password", u""), u"Ж§");
    EXPECT_EQ(file.ReadString(u"FORM1", u"Dir", u""), u"/home/иван");
    // Saving after an unrelated change keeps the Password value, and the comment is still there in
    // the file, rewritten as the text it was read as.
    file.WriteInteger(u"FORM1", u"left", 1);
    file.Save();
    const SettingsFile reread = SettingsFile::Load(dir.U16("s.ini"));
    EXPECT_EQ(reread.ReadString(u"FORM1", u"Password", u""), u"Ж§");
    EXPECT_NE(ReadBytes(dir / "s.ini").find("; мой комментарий\n"), std::string::npos);
}

// The second section name alone is kMaxSettingsFileSize characters, so the whole file exceeds the
// limit. The file is then damaged as a whole, and even the valid "left=77" above it is not used.
TEST(SettingsFile, AFileTooLargeToBeSettingsIsDamagedAndNotHalfRead) {
    TempDir dir;
    std::string huge = "[FORM1]\nleft=77\n";
    huge += "[" + std::string(kMaxSettingsFileSize, 's') + "]\n";
    WriteBytes(dir / "s.ini", huge);
    const SettingsFile file = SettingsFile::Load(dir.U16("s.ini"));
    EXPECT_EQ(file.trouble(), SettingsTrouble::kDamaged);
    EXPECT_EQ(file.ReadInteger(u"FORM1", u"left", 5), 5);
    EXPECT_NE(file.trouble_message().find(u"s.ini"), std::u16string::npos);

    // The same path with a small file loads with no trouble, so the refusal depends on the size
    // and not on the path.
    WriteBytes(dir / "s.ini", "[FORM1]\nleft=77\n");
    EXPECT_EQ(SettingsFile::Load(dir.U16("s.ini")).trouble(), SettingsTrouble::kNone);
}

// Parses 100000 lines under a section whose name is 100000 characters long. The lookup uses
// upper-case 'S', so section names match regardless of case.
TEST(IniDocument, ManyLinesUnderALongSectionNameTakeLinearMemory) {
    // Every line used to carry its own copy of the section name.
    std::u16string text = u"[" + std::u16string(100000, u's') + u"]\n";
    for (int i = 0; i < 100000; ++i) text += u"k=v\n";
    const IniDocument document = IniDocument::Parse(text);
    EXPECT_EQ(document.Get(std::u16string(100000, u'S'), u"k"), u"v");
}

}  // namespace
}  // namespace sorvane
