// SPDX-License-Identifier: GPL-3.0-or-later
#include "keystore/master_key.h"

#include <gtest/gtest.h>

#include "cipher/builtin_chain.h"
#include "fileio/io_error.h"
#include "keystore/key_file.h"
#include "support/temp_dir.h"

namespace sorvane {
namespace {

using test_support::TempDir;

// Each row gives a master-key field text, the mode it must resolve to and the key it must yield.
// The empty field comes first and an existing file last.
TEST(ResolveMasterKey, ModesInTheirOrder) {
    TempDir dir;
    // The key file holds the Passway encoding of the text, so the kFile row also checks that
    // resolving decodes the file's line.
    WriteKeyLine(dir.U16("master.key"), Passway(u"Секрет 42"));
    const struct {
        const char* what;
        std::u16string field;
        MasterKeyMode mode;
        std::u16string key;
    } cases[] = {
        {"empty", u"", MasterKeyMode::kNone, u""},
        {"blanks are a typed key", u"   ", MasterKeyMode::kTyped, u"   "},
        {"typed", u"пароль", MasterKeyMode::kTyped, u"пароль"},
        {"a relative folder name is a typed key", u".", MasterKeyMode::kTyped, u"."},
        {"a relative name of no file is a typed key", u"nope.key", MasterKeyMode::kTyped, u"nope.key"},
        // An absolute path can only mean a file: keys stored under its text would decode to garbage
        // once the file is back.
        {"an absolute path of a folder names no file", dir.U16(), MasterKeyMode::kMissingFile, u""},
        {"an absolute path of no file", dir.U16("nope.key"), MasterKeyMode::kMissingFile, u""},
        {"an existing file", dir.U16("master.key"), MasterKeyMode::kFile, u"Секрет 42"},
    };
    // The rows run in order against the same folder, so the two missing-file rows depend on
    // nothing having created "nope.key".
    for (const auto& c : cases) {
        const ResolvedMasterKey resolved = ResolveMasterKey(c.field);
        EXPECT_EQ(resolved.mode, c.mode) << c.what;
        EXPECT_EQ(resolved.key, c.key) << c.what;
        // Only a resolved key file carries a hint. Typed, empty and missing outcomes leave it
        // unset.
        EXPECT_EQ(resolved.hint.has_value(), c.mode == MasterKeyMode::kFile) << c.what;
    }
    // The hint equals the decoded key of the file.
    EXPECT_EQ(ResolveMasterKey(dir.U16("master.key")).hint, u"Секрет 42");
}

// Comparing the hint with u"" passes only when it is set and empty. So a file that decodes to
// nothing still carries a hint, unlike the kNone outcome of an empty field.
TEST(ResolveMasterKey, AFileThatDecodesToNothingIsItsOwnOutcome) {
    TempDir dir;
    WriteKeyLine(dir.U16("empty.key"), Passway(u""));
    const ResolvedMasterKey resolved = ResolveMasterKey(dir.U16("empty.key"));
    EXPECT_EQ(resolved.mode, MasterKeyMode::kEmptyFromFile);
    EXPECT_EQ(resolved.hint, u"");
}

}  // namespace
}  // namespace sorvane
