// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/unicode.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

TEST(Unicode, RoundTripsAllPlanes) {
    // Characters of one, two, three and four UTF-8 bytes, the four-byte one being a surrogate pair
    // in UTF-16, plus U+FFFF, the highest code point below the supplementary planes.
    const std::u16string text = u"a\u00e9\u0416\u4e2d\U0001F600\uffff";
    EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
    // Checked against explicit bytes, so the round trip cannot pass by two matching mistakes.
    EXPECT_EQ(Utf16ToUtf8(u"Ключ"), "\xD0\x9A\xD0\xBB\xD1\x8E\xD1\x87");
}

TEST(Unicode, MalformedInputBecomesReplacementCharacters) {
    const struct {
        std::string bytes;
        bool valid;
        std::u16string decoded;
    } cases[] = {
        {"plain", true, u"plain"},
        {"\xC0\xAF", false, u"\ufffd\ufffd"},            // overlong
        {"\xED\xA0\x80", false, u"\ufffd\ufffd\ufffd"},  // encoded surrogate
        {"\xE2\x82", false, u"\ufffd\ufffd"},            // cut short
        {"\xFF", false, u"\ufffd"},
        {"\xCA\xEB\xFE\xF7", false, u"\ufffd\ufffd\ufffd\ufffd"},  // Windows-1251 text
    };
    // In every listed case each rejected byte becomes its own U+FFFD: the three-byte encoded
    // surrogate gives three, the two-byte cut-short sequence gives two.
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
        EXPECT_EQ(Utf8ToUtf16(c.bytes), c.decoded) << c.bytes;
    }
    // A lone low surrogate cannot be written as UTF-8, so it comes out as the three bytes of
    // U+FFFD.
    EXPECT_EQ(Utf16ToUtf8(u"a\xdc00"), "a\xEF\xBF\xBD");
}

// Windows names and arguments may hold lone surrogates: kept recognisable, never taken for UTF-8.
TEST(Utf16ToWtf8, KeepsLoneSurrogatesAsInvalidUtf8AndPairsAsUtf8) {
    const std::u16string lone{u'a', char16_t{0xD800}, u'b'};
    // WTF-8 writes a lone surrogate like any other code point, as three bytes led by 0xED, which
    // strict UTF-8 forbids, so IsValidUtf8 refuses the result below.
    EXPECT_EQ(Utf16ToWtf8(lone),
              "a\xED\xA0\x80"
              "b");
    EXPECT_EQ(Utf16ToWtf8(std::u16string(1, char16_t{0xDFFF})), "\xED\xBF\xBF");
    EXPECT_FALSE(IsValidUtf8(Utf16ToWtf8(lone)));
    // When every surrogate is paired, WTF-8 and UTF-8 give the same bytes.
    EXPECT_EQ(Utf16ToWtf8(u"Ключ \U0001F511"), Utf16ToUtf8(u"Ключ \U0001F511"));
}

}  // namespace
}  // namespace sorvane
