// SPDX-License-Identifier: GPL-3.0-or-later
// The store step shared by the window and the command line: what it refuses, and that a refusal
// leaves the file as it was.
#include "keystore/store_step.h"

#include <gtest/gtest.h>

#include "cipher/builtin_chain.h"
#include "keystore/key_chain.h"
#include "keystore/key_file.h"
#include "support/temp_dir.h"

namespace sorvane {
namespace {

using test_support::TempDir;

// Each row gives a master-key field and a key that must be refused. The refusal must contain the
// expected text and leave the key file unchanged.
TEST(StoreKey, RefusesWhatCannotBeStoredAndTouchesNothing) {
    TempDir dir;
    // A file whose Passway content decodes to the empty string gives an empty master key from its
    // file.
    WriteKeyLine(dir.U16("empty-master.key"), Passway(u""));
    const struct {
        const char* what;
        std::u16string master_field;
        std::u16string key;
        std::u16string refusal;
    } cases[] = {
        {"an empty master key from its file", dir.U16("empty-master.key"), u"abc", u"Мастер-ключ пуст"},
        {"a master key file that is not there", dir.U16("gone.key"), u"abc",
         u"Файл мастер-ключа \"" + dir.U16("gone.key") + u"\" не найден"},
        {"a plain key outside Windows-1251", u"", u"ключ 丁",
         u"нельзя сохранить без изменений в файле без мастер-ключа"},
        {"an encoded key outside Windows-1251", u"master", u"ключ 丁",
         u"нельзя сохранить без изменений под мастер-ключом"},
    };
    // The key file is rewritten to "old" before every row, so each refusal is checked against
    // known content.
    for (const auto& c : cases) {
        WriteKeyLine(dir.U16("a.key"), u"old");
        // StoreKey gets both the resolved master key and the raw field text. It returns a refusal
        // message, or nothing when it stored the key.
        const std::optional<std::u16string> refusal =
            StoreKey(dir / "a.key", c.key, ResolveMasterKey(c.master_field), c.master_field, CodePagePassage::None);
        ASSERT_TRUE(refusal.has_value()) << c.what;
        // A substring match, since the refusal may wrap the expected phrase in more text, such as
        // the file name.
        EXPECT_NE(refusal->find(c.refusal), std::u16string::npos) << c.what;
        // Reading back "old" shows that a refused store wrote nothing.
        EXPECT_EQ(ReadKeyLine(dir / "a.key"), u"old") << c.what;
    }
}

// The empty field resolves to no master key, so the key is stored as typed. "мастер" names no file
// and becomes a typed master key that the stored line is encoded under.
TEST(StoreKey, StoresPlainOrEncodedSoThatItReadsBack) {
    TempDir dir;
    for (const std::u16string master : {u"", u"мастер"}) {
        const ResolvedMasterKey resolved = ResolveMasterKey(master);
        // An empty optional means no refusal, so ASSERT_FALSE passes when the key was stored.
        ASSERT_FALSE(StoreKey(dir / "a.key", u"Ключ 1", resolved, master, CodePagePassage::None));
        const std::u16string line = ReadKeyLine(dir / "a.key");
        // For a typed master key the field text itself is the key, so DecodeKey uses the same
        // string to recover the stored key.
        EXPECT_EQ(master.empty() ? line : DecodeKey(line, master, CodePagePassage::None), u"Ключ 1");
    }
}

}  // namespace
}  // namespace sorvane
