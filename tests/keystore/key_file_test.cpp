// SPDX-License-Identifier: GPL-3.0-or-later
#include "keystore/key_file.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <thread>

#include "fileio/io_error.h"
#include "support/temp_dir.h"

namespace sorvane {
namespace {

using test_support::ReadBytes;
using test_support::TempDir;
using test_support::WriteBytes;

// CRLF, LF, CR and byte 0x1A each end the first line. An empty file or a leading break gives an
// empty key, and NUL bytes pass through as characters.
TEST(ReadKeyLine, TakesTheFirstLine) {
    const struct {
        const char* what;
        std::string content;
        std::u16string line;
    } cases[] = {
        {"three lines", "first\r\nsecond\r\nthird\r\n", u"first"},
        {"no line break", "whole content", u"whole content"},
        {"LF only", "one\ntwo", u"one"},
        {"CR only", "one\rtwo", u"one"},
        {"0x1A ends the file",
         "one\x1a"
         "two\r\n",
         u"one"},
        {"empty file", "", u""},
        {"starts with a break", "\r\nsecond", u""},
        {"Windows-1251", "\xCF\xE0\xF0\xEE\xEB\xFC \xB9\r\n", u"Пароль №"},
        {"NUL bytes stay", std::string("a\0b\n", 4), std::u16string(u"a\0b", 3)},
    };
    // One file is rewritten for every case, so no case depends on a fresh file.
    TempDir dir;
    for (const auto& c : cases) {
        WriteBytes(dir / "k.key", c.content);
        EXPECT_EQ(ReadKeyLine(dir.U16("k.key")), c.line) << c.what;
    }
}

TEST(ReadKeyLine, ReadsALongLineWhole) {
    TempDir dir;
    // A line of exactly the limit, with a non-ASCII first byte. The line must come back whole and
    // decoded, not just copied, with the tail after the CRLF dropped.
    std::string content(kMaxKeyLineBytes, 'x');
    content[0] = '\xC0';
    content += "\r\ntail";
    WriteBytes(dir / "long.key", content);
    const std::u16string line = ReadKeyLine(dir.U16("long.key"));
    ASSERT_EQ(line.size(), kMaxKeyLineBytes);
    EXPECT_EQ(line.front(), u'А');
    EXPECT_EQ(line.back(), u'x');
}

// A key file holds one key: a first line past the limit is a wrong or hostile file, refused before
// it fills the memory (a 2 GB file without a line break ended in std::bad_alloc).
TEST(ReadKeyLine, AFirstLineLongerThanAKeyFileHoldsIsRefused) {
    TempDir dir;
    WriteBytes(dir / "over.key", std::string(kMaxKeyLineBytes + 1, 'x') + "\r\n");
    WriteBytes(dir / "huge.key", "");
    // A 2 GiB sparse file holds only zero bytes and no line break, so the refusal has to come
    // before the whole file is read.
    std::filesystem::resize_file(dir / "huge.key", std::uintmax_t{2} << 30);  // sparse: zero bytes, no break
    for (const char* name : {"over.key", "huge.key"}) {
        try {
            ReadKeyLine(dir.U16(name));
            ADD_FAILURE() << name << ": read";
        } catch (const IoError& error) {
            // The error must name the file and give the Russian "longer than 16 MiB" reason.
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("длиннее 16 МиБ"), std::string::npos) << error.what();
        }
    }
}

TEST(ReadKeyLine, ErrorsNameTheFile) {
    TempDir dir;
    const std::u16string missing = dir.U16("missing.key");
    try {
        ReadKeyLine(missing);
        FAIL() << "no error";
    } catch (const IoError& error) {
        EXPECT_EQ(error.path(), missing);
        EXPECT_NE(std::string(error.what()).find("missing.key"), std::string::npos);
        // IoError carries the path as given, a message naming it and the system error number.
        EXPECT_EQ(error.error_number(), ENOENT);
    }
    EXPECT_THROW(ReadKeyLine(dir.U16()), IoError);  // a folder
}

TEST(WriteKeyLine, ReplacesTheFileWithOneLine) {
    TempDir dir;
    WriteBytes(dir / "k.key", "old one\r\nold two\r\nold three\r\n");
    // Several old lines collapse into one line ending in CRLF.
    WriteKeyLine(dir.U16("k.key"), u"Новый ключ");
    EXPECT_EQ(ReadBytes(dir / "k.key"), "\xCD\xEE\xE2\xFB\xE9 \xEA\xEB\xFE\xF7\r\n");
    WriteKeyLine(dir.U16("k.key"), u"");
    EXPECT_EQ(ReadBytes(dir / "k.key"), "\r\n");
    WriteKeyLine(dir.U16("k.key"), u"漢字 key");
    EXPECT_EQ(ReadKeyLine(dir.U16("k.key")), u"?? key");
}

// Encoding grows a key several times over: a line that ReadKeyLine would refuse is not written, and
// the old key stays.
TEST(WriteKeyLine, ALineTooLongToBeReadBackIsRefused) {
    TempDir dir;
    WriteBytes(dir / "k.key", "old\r\n");
    try {
        // One character past the limit is refused before anything is written.
        WriteKeyLine(dir.U16("k.key"), std::u16string(kMaxKeyLineBytes + 1, u'x'));
        ADD_FAILURE() << "written";
    } catch (const IoError& error) {
        EXPECT_NE(std::string(error.what()).find("длиннее 16 МиБ"), std::string::npos) << error.what();
    }
    EXPECT_EQ(ReadBytes(dir / "k.key"), "old\r\n");
    // Exactly the limit is written and reads back whole.
    WriteKeyLine(dir.U16("k.key"), std::u16string(kMaxKeyLineBytes, u'x'));
    EXPECT_EQ(ReadKeyLine(dir.U16("k.key")).size(), kMaxKeyLineBytes);
}

// A file of several hard links is updated in place; a reader of ours must still never see a line
// half old, half new.
TEST(KeyLine, AReaderNeverSeesACutLineWhileAFileOfSeveralLinksIsRewritten) {
    TempDir dir;
    const std::u16string short_key = u"short";
    const std::u16string long_key(20000, u'L');
    WriteKeyLine(dir.U16("k.key"), short_key);
    // The second hard link makes the writer update the file in place. The reader reads through
    // that link.
    std::filesystem::create_hard_link(dir / "k.key", dir / "backup.key");
    std::atomic<bool> done = false;
    std::thread writer([&] {
        // Alternates a 20000-character key with a 5-character one 3000 times, so the reader has
        // many chances to catch a partial rewrite.
        for (int i = 0; i < 3000; ++i) WriteKeyLine(dir.U16("k.key"), i % 2 == 0 ? long_key : short_key);
        done = true;
    });
    int cut = 0;
    // Any line that is neither key counts as a cut one. The atomic flag ends the loop once the
    // writer finishes.
    while (!done) {
        const std::u16string line = ReadKeyLine(dir.U16("backup.key"));
        if (line != short_key && line != long_key) ++cut;
    }
    writer.join();
    EXPECT_EQ(cut, 0);
}

TEST(KeyLine, RoundTripsLinesOfEveryByte) {
    TempDir dir;
    std::u16string text;
    // Every UTF-16 unit from 0x20 up to 0x44F, except CR, LF and 0x1A, which would end the line
    // early.
    for (char16_t c = 0x20; c < 0x450; ++c)
        if (c != u'\r' && c != u'\n' && c != 0x1a) text.push_back(c);
    WriteKeyLine(dir.U16("k.key"), text);
    const std::u16string back = ReadKeyLine(dir.U16("k.key"));
    ASSERT_EQ(back.size(), text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Units outside Windows-1251 come back as '?', so only the others are compared. The size
        // check still requires one character per unit.
        if (back[i] != u'?') {
            EXPECT_EQ(back[i], text[i]);
        }
    }
}

}  // namespace
}  // namespace sorvane
