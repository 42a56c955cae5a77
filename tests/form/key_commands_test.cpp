// SPDX-License-Identifier: GPL-3.0-or-later
// The key commands end to end on the fake face, with real files in temporary folders.
#include <filesystem>
#include <string>
#include <vector>

#include "cipher/builtin_chain.h"
#include "form/key_commands_fixture.h"
#include "keystore/key_file.h"
#include "support/failing_flush.h"

namespace sorvane::test_support {
namespace {

namespace fs = std::filesystem;

// The tests compare these texts exactly against what the form shows, so they must match the form's
// wording character for character.
const std::u16string kNoFile = u"Файл не выбран";
const std::u16string kKeysDiffer = u"Пароль введен не верно - введите и подтвердите пароль";
const std::u16string kEmptyMaster = u"Мастер-ключ пуст";

// The selection is checked before the keys are compared: the keys differ, yet both presses show
// kNoFile. The copy leaves Edit1 and the clipboard untouched.
TEST_F(KeyCommandsTest, CopyAndWriteRefuseWithoutASelectionFirst) {
    StartInKeys();
    face().clipboard = u"before";
    SetKeys(u"one", u"two");
    Press(&TForm1::Button1Click);
    Press(&TForm1::Button2Click);
    EXPECT_EQ(face().informations, (std::vector<std::u16string>{kNoFile, kNoFile}));
    EXPECT_EQ(Text(Control::Edit1), u"one");
    EXPECT_EQ(face().clipboard, u"before");
}

// The keys are compared exactly. "Secret" differs only by case and "secret " only by a trailing
// blank, yet each press adds one kKeysDiffer and a.key keeps its old bytes.
TEST_F(KeyCommandsTest, WriteRefusesKeysThatDifferEvenByCaseOrABlank) {
    StartInKeys();
    SelectFile(u"a.key");
    for (const std::u16string confirmation : {u"Secret", u"secret "}) {
        SetKeys(u"secret", confirmation);
        Press(&TForm1::Button2Click);
    }
    EXPECT_EQ(face().informations, (std::vector<std::u16string>{kKeysDiffer, kKeysDiffer}));
    EXPECT_EQ(KeyFile(), "old\r\n");
}

TEST_F(KeyCommandsTest, WriteThenCopyUnderATypedMasterKey) {
    StartInKeys();
    // This master text names no file, so it is used as a typed key.
    Text(Control::Edit4) = u"мастер";
    SelectFile(u"a.key");
    SetKeys(u"Ключ \"7\" ~", u"Ключ \"7\" ~");
    // One message reports both the write and the copy. The clipboard gets the key marked as
    // secret, and the stored line ends in CRLF without the key's plain tail, so the key is
    // enciphered.
    Press(&TForm1::Button2Click);
    EXPECT_EQ(face().informations,
              std::vector<std::u16string>{u"Пароль записан в файл a.key и скопирован в буфер обмена"});
    EXPECT_EQ(face().clipboard, u"Ключ \"7\" ~");
    EXPECT_TRUE(face().clipboard_secret);
    const std::string stored = KeyFile();
    EXPECT_TRUE(stored.ends_with("\r\n"));
    EXPECT_EQ(stored.find("7\" ~"), std::string::npos);
    // A write to an existing file keeps the selection, so the copy below needs no new SelectFile.
    EXPECT_FALSE(form().Panel().FileName().empty());  // not re-read

    // Both boxes and the clipboard are emptied first, so only the copy can fill them back.
    SetKeys(u"", u"");
    face().clipboard.clear();
    Press(&TForm1::Button1Click);
    EXPECT_EQ(Text(Control::Edit1), u"Ключ \"7\" ~");
    EXPECT_EQ(Text(Control::Edit2), Text(Control::Edit1));
    EXPECT_EQ(face().clipboard, Text(Control::Edit1));
    EXPECT_TRUE(face()[Control::Edit4].hint.empty());  // a typed master key sets no hint

    // With the master field emptied, the copy gives the stored line itself.
    Text(Control::Edit4).clear();
    // With no master key, the copy gives the enciphered line as stored in the file.
    Press(&TForm1::Button1Click);
    EXPECT_EQ(Text(Control::Edit1), ReadKeyLine(Keys() / "a.key"));
}

TEST_F(KeyCommandsTest, PlainKeysAreStoredAsTyped) {
    StartInKeys();
    SelectFile(u"a.key");
    SetKeys(u"Пароль №1 €", u"Пароль №1 €");
    // With no master key, the key is stored with one byte per character, followed by CRLF.
    Press(&TForm1::Button2Click);
    EXPECT_EQ(KeyFile(),
              "\xCF\xE0\xF0\xEE\xEB\xFC \xB9"
              "1 \x88\r\n");
    Press(&TForm1::Button1Click);
    EXPECT_EQ(Text(Control::Edit1), u"Пароль №1 €");
}

// A key that would not come back as typed is refused by write and create, after their own checks,
// and nothing is written or copied.
TEST_F(KeyCommandsTest, KeysThatWouldNotComeBackUnchangedAreRefused) {
    // These are the two message tails: one for a plain file and one for a key stored under a
    // master key.
    const std::u16string plain = u" нельзя сохранить без изменений в файле без мастер-ключа";
    const std::u16string encoded = u" нельзя сохранить без изменений под мастер-ключом";
    const struct {
        const char* what;
        std::u16string master, key, message;
    } cases[] = {
        {"plain, no Windows-1251 byte", u"", u"ключ 漢字 😀 漢", u"Пароль не записан: символы «漢», «字», «😀»" + plain},
        {"plain, a line break", u"", u"one\ntwo", u"Пароль не записан: символ U+000A" + plain},
        {"encoded, outside the table", u"мастер", u"it's €", u"Пароль не записан: символы «'», «€»" + encoded},
        {"encoded, the end-of-file byte", u"мастер", u"a\x1a", u"Пароль не записан: символ U+001A" + encoded},
    };
    // Each case starts a fresh form on a rewritten a.key, so the face's message list begins empty.
    for (const auto& c : cases) {
        StartInKeys();
        Text(Control::Edit4) = c.master;
        SelectFile(u"a.key");
        face().clipboard = u"before";
        // A confirmation that differs only by a trailing "x" makes the first press show
        // kKeysDiffer. This proves the confirmation is checked before the characters.
        SetKeys(c.key, c.key + u"x");
        Press(&TForm1::Button2Click);  // the confirmation is tested first
        SetKeys(c.key, c.key);
        Press(&TForm1::Button2Click);
        Text(Control::Edit3) = u"new.key";
        Press(&TForm1::Button6Click);
        // Each message names a character once, even when it repeats: "漢" occurs twice in the key
        // but once in the message. Printable characters appear in «» and control characters as U+
        // codes.
        EXPECT_EQ(face().informations, (std::vector<std::u16string>{kKeysDiffer, c.message, c.message})) << c.what;
        EXPECT_EQ(KeyFile(), "old\r\n") << c.what;
        EXPECT_FALSE(fs::exists(Keys() / "new.key")) << c.what;
        EXPECT_EQ(face().clipboard, u"before") << c.what;
    }
}

// Button10 saves Edit4's text into a master key file, Button9 chooses such a file, and the key
// commands then read the master key from it.
TEST_F(KeyCommandsTest, TheMasterKeyFileFlow) {
    StartInKeys();
    const fs::path master_file = data_ / "master.key";
    const std::u16string master_text = data_.U16("master.key");
    Text(Control::Edit4) = u"из файла";
    face().next_save = master_text;
    // The face's next_save gives the dialog's answer. The file holds the Passway form of the
    // field, which Depassway turns back into the typed text, and no message is shown.
    Press(&TForm1::Button10Click);
    EXPECT_EQ(Depassway(ReadKeyLine(master_file)), u"из файла");
    EXPECT_TRUE(face().informations.empty());

    face().next_open = master_text;
    // Choosing a file only puts its path in Edit4.
    Press(&TForm1::Button9Click);
    EXPECT_EQ(Text(Control::Edit4), master_text);
    EXPECT_TRUE(face()[Control::Edit4].hint.empty());  // nothing is read on choosing

    SelectFile(u"a.key");
    SetKeys(u"k1", u"k1");
    Press(&TForm1::Button2Click);
    SetKeys(u"", u"");
    face()[Control::Edit4].hint.clear();
    // The copy reads the master key from the file and shows it as Edit4's hint.
    Press(&TForm1::Button1Click);
    EXPECT_EQ(Text(Control::Edit1), u"k1");
    EXPECT_EQ(face()[Control::Edit4].hint, u"из файла");
    // Stored under the file's master key: the same key typed reads it back too.
    Text(Control::Edit4) = u"из файла";
    Press(&TForm1::Button1Click);
    EXPECT_EQ(Text(Control::Edit1), u"k1");

    // Cancelled dialogs change nothing.
    Press(&TForm1::Button9Click);
    Press(&TForm1::Button10Click);
    EXPECT_EQ(Text(Control::Edit4), u"из файла");
}

// Nothing would be enciphered under an empty master key; a master key file on a drive that is not
// plugged in would have keys stored under the path's text, which decode to garbage once the drive
// is back. Every key command refuses both before anything changes.
TEST_F(KeyCommandsTest, AMasterKeyThatCannotBeUsedIsRefusedByEveryKeyCommand) {
    // Two cases are run. One is a file holding an empty master key, which gives kEmptyMaster. The
    // other is an absolute path that does not exist, which gives a refusal naming the path in
    // quotes.
    for (const bool empty_master_file : {true, false}) {
        StartInKeys();
        // An absolute path on every system: "/media/stick/master.key", "C:\\media\\stick\\master.key".
        std::u16string master = (data_.path().root_path() / "media" / "stick" / "master.key").u16string();
        std::u16string refusal = u"Файл мастер-ключа \"" + master + u"\" не найден";
        if (empty_master_file) {
            master = data_.U16("empty-master.key");
            WriteKeyLine(master, Passway(u""));
            refusal = kEmptyMaster;
        }
        Text(Control::Edit4) = master;
        SelectFile(u"a.key");
        SetKeys(u"k", u"k");
        face().clipboard = u"before";
        Press(&TForm1::Button2Click);
        // Edit1 still reads "k" afterwards, which shows that the copy filled nothing.
        Press(&TForm1::Button1Click);
        Text(Control::Edit3) = u"new.key";
        Press(&TForm1::Button6Click);
        EXPECT_EQ(face().informations, (std::vector<std::u16string>{refusal, refusal, refusal}));
        EXPECT_EQ(KeyFile(), "old\r\n");
        EXPECT_FALSE(fs::exists(Keys() / "new.key"));
        EXPECT_EQ(Text(Control::Edit1), u"k");
        EXPECT_EQ(face().clipboard, u"before");
    }
}

// While ScopedFailingFlush is alive, the write and the create each show one error, and the first
// error names a.key. No information is shown, and neither the clipboard, a.key nor the list
// changes.
TEST_F(KeyCommandsTest, AFailedWriteShowsTheErrorAndChangesNothing) {
    StartInKeys();
    SelectFile(u"a.key");
    SetKeys(u"new", u"new");
    face().clipboard = u"before";
    {
        const ScopedFailingFlush failing;
        Press(&TForm1::Button2Click);
        Text(Control::Edit3) = u"b.key";
        Press(&TForm1::Button6Click);
    }
    ASSERT_EQ(face().errors.size(), 2u);
    EXPECT_NE(face().errors.front().find(u"a.key"), std::u16string::npos);
    EXPECT_TRUE(face().informations.empty());
    EXPECT_EQ(KeyFile(), "old\r\n");
    EXPECT_EQ(face().clipboard, u"before");
    EXPECT_FALSE(form().Panel().FileName().empty());  // the list was not re-read
    EXPECT_EQ(face().files, std::vector<std::u16string>{u"a.key"});
}

// The master key file is read before the write fails, so each handler sets the hint again after it
// is cleared.
TEST_F(KeyCommandsTest, AFailedWriteStillSetsTheMasterFieldsHint) {
    StartInKeys();
    WriteKeyLine(data_ / "master.key", Passway(u"мастер"));
    Text(Control::Edit4) = data_.U16("master.key");
    SelectFile(u"a.key");
    SetKeys(u"new", u"new");
    Text(Control::Edit3) = u"b.key";
    const ScopedFailingFlush failing;
    for (const auto handler : {&TForm1::Button2Click, &TForm1::Button6Click}) {
        face()[Control::Edit4].hint.clear();
        Press(handler);
        EXPECT_EQ(face()[Control::Edit4].hint, u"мастер");
    }
    EXPECT_EQ(face().errors.size(), 2u);
    EXPECT_EQ(KeyFile(), "old\r\n");
}

TEST_F(KeyCommandsTest, KeysAndTheMasterFieldOfAnyLengthStayWhole) {
    // A 40000-character line is read back whole into both boxes and the clipboard.
    const std::string long_key(40000, 'k');
    StartInKeys(long_key + "\r\n");
    SelectFile(u"a.key");
    Press(&TForm1::Button1Click);
    EXPECT_EQ(Text(Control::Edit1).size(), long_key.size());
    EXPECT_EQ(Text(Control::Edit2).size(), long_key.size());
    EXPECT_EQ(face().clipboard.size(), long_key.size());
    // Written back under a master key just as long, and read again.
    Text(Control::Edit4) = std::u16string(40000, u'm');
    // The same key is then written under a 40000-character master key and copied back into emptied
    // boxes with no error.
    SelectFile(u"a.key");
    Press(&TForm1::Button2Click);
    SetKeys(u"", u"");
    Press(&TForm1::Button1Click);
    EXPECT_EQ(Text(Control::Edit1), std::u16string(long_key.begin(), long_key.end()));
    EXPECT_TRUE(face().errors.empty());
}

TEST_F(KeyCommandsTest, NoModeChosenMakesCreateDeleteAndRenameDoNothing) {
    StartInKeys();
    fs::create_directory(Keys() / "sub");
    form().OpenFolder(Keys() / "sub");
    // A typed mode text that is no item sets index -1. Create, delete and rename then do nothing
    // and show nothing, and the sub folder is neither removed nor renamed.
    face()[Control::ComboBox4].index = -1;  // a typed text that is no item
    Text(Control::Edit3) = u"made";
    for (const auto handler : {&TForm1::Button6Click, &TForm1::Button7Click, &TForm1::Button8Click}) Press(handler);
    EXPECT_TRUE(fs::is_directory(Keys() / "sub"));
    EXPECT_FALSE(fs::exists(Keys() / "sub" / "made"));
    EXPECT_FALSE(fs::exists(Keys() / "made"));
    EXPECT_TRUE(face().informations.empty());
    EXPECT_TRUE(face().errors.empty());
}

// The name is checked before the keys. The empty name gives its message even though the keys
// differ, and only the second press shows kKeysDiffer.
TEST_F(KeyCommandsTest, CreateAFileChecksTheNameFirstAndReplacesWithoutAsking) {
    StartInKeys();
    Text(Control::Edit3).clear();
    SetKeys(u"x", u"y");
    Press(&TForm1::Button6Click);
    Text(Control::Edit3) = u"new.key";
    Press(&TForm1::Button6Click);
    EXPECT_EQ(face().informations, (std::vector<std::u16string>{u"Имя файла не задано", kKeysDiffer}));

    face().informations.clear();
    SetKeys(u"k", u"k");
    // Existing files are overwritten without a question: a.key becomes "k\r\n" like the new files.
    // The name "plain" does not appear in the list afterwards, which holds only a.key and new.key.
    for (const std::string name : {"new.key", "a.key", "plain"}) {
        Text(Control::Edit3) = std::u16string(name.begin(), name.end());
        Press(&TForm1::Button6Click);
        EXPECT_EQ(KeyFile(name), "k\r\n");
    }
    EXPECT_EQ(face().informations.front(), u"Пароль записан в новый файл new.key и скопирован в буфер обмена");
    EXPECT_EQ(face().files, (std::vector<std::u16string>{u"a.key", u"new.key"}));
    // After create the list is read again, so no file remains selected.
    EXPECT_TRUE(form().Panel().FileName().empty());
}

}  // namespace
}  // namespace sorvane::test_support
