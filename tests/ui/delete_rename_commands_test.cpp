// SPDX-License-Identifier: GPL-3.0-or-later
// Deleting and renaming files and folders end to end, with real files in temporary folders.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "ui/panel/directory_list_box.h"
#include "ui/panel/file_list_box.h"
#include "ui/qt_text.h"
#include "ui/window_fixture.h"

using sorvane::FormWindow;
using sorvane::ToU16;
using sorvane::test_support::FileNames;
using sorvane::test_support::ReadFile;
using sorvane::test_support::SelectFile;
using sorvane::test_support::StartInKeysFolder;
using sorvane::test_support::WindowFixture;
using sorvane::test_support::WriteFile;

namespace {

// The information shown when delete is pressed with no file selected.
const QString kNoFile = QStringLiteral("Файл не выбран");

}  // namespace

class DeleteRenameCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void createDeleteAndRenameFolders() {
        WindowFixture fixture;
        FormWindow& window = StartInKeysFolder(fixture);
        // Canonical form, because the panel's shown path is compared with it below.
        const QString keys = QFileInfo(fixture.DataPath(QStringLiteral("keys"))).canonicalFilePath();
        // Index 1 makes the create, delete and rename buttons work on folders; the default mode
        // works on files.
        window.ComboBox4->setCurrentIndex(1);
        window.Edit3->clear();
        // An empty name is refused with an information, not an error.
        QTest::mouseClick(window.Button6, Qt::LeftButton);
        QCOMPARE(fixture.dialogs().informations, QStringList{QStringLiteral("Имя директории не задано")});
        window.Edit3->setText(QStringLiteral("work"));
        QTest::mouseClick(window.Button6, Qt::LeftButton);
        QTest::mouseClick(window.Button6, Qt::LeftButton);  // exists already: nothing happens
        QVERIFY(QFileInfo(keys + QStringLiteral("/work")).isDir());
        QCOMPARE(fixture.dialogs().informations.size(), 1);

        // Rename the open folder: the panel stands in its parent, the folder under its new name.
        window.form().OpenFolder(ToU16(keys + QStringLiteral("/work")));
        window.Edit3->setText(QStringLiteral("home"));
        // Button8 renames the open folder to the name in Edit3.
        QTest::mouseClick(window.Button8, Qt::LeftButton);
        QCOMPARE(sorvane::ShownPath(window.form().Panel().Directory()), keys);
        QVERIFY(QFileInfo(keys + QStringLiteral("/home")).isDir());
        QVERIFY(!QFileInfo::exists(keys + QStringLiteral("/work")));

        // Delete it with a link inside that points outside: the outside stays whole.
        const QString outside = fixture.DataPath(QStringLiteral("outside"));
        QDir().mkpath(outside);
        WriteFile(outside + QStringLiteral("/precious.key"), "keep\r\n");
        QDir().mkpath(keys + QStringLiteral("/home/deep/deeper"));
        WriteFile(keys + QStringLiteral("/home/deep/deeper/x.key"), "x\r\n");
        // A link inside the folder pointing outside it: deleting the folder must remove the link
        // itself without walking into its target.
        QFile::link(outside, keys + QStringLiteral("/home/deep/link"));
        window.form().OpenFolder(ToU16(keys + QStringLiteral("/home")));
        // Button7 deletes the open folder with everything below it, after which the panel moves to
        // the parent.
        QTest::mouseClick(window.Button7, Qt::LeftButton);
        QCOMPARE(sorvane::ShownPath(window.form().Panel().Directory()), keys);
        QVERIFY(!QFileInfo::exists(keys + QStringLiteral("/home")));
        QCOMPARE(ReadFile(outside + QStringLiteral("/precious.key")), QByteArray("keep\r\n"));
        QVERIFY(fixture.dialogs().errors.isEmpty());

        // A folder opened below a link is not deleted through it, and the user is told why.
        QDir().mkpath(outside + QStringLiteral("/sub"));
        QFile::link(outside, keys + QStringLiteral("/via-link"));
        // Reached through via-link, this folder really lies under outside, so deleting it is
        // refused and it stays.
        window.form().OpenFolder(ToU16(keys + QStringLiteral("/via-link/sub")));
        QTest::mouseClick(window.Button7, Qt::LeftButton);
        QVERIFY(QFileInfo(outside + QStringLiteral("/sub")).isDir());
        // Two informations in all: the empty-name refusal from the start and this one.
        QCOMPARE(fixture.dialogs().informations.size(), 2);
        QVERIFY(fixture.dialogs().informations.last().contains(QStringLiteral("символическую ссылку")));
    }

    void renameOntoAnExistingNameFailsAndKeepsBoth() {
        WindowFixture fixture;
        QDir().mkpath(fixture.DataPath(QStringLiteral("keys")));
        WriteFile(fixture.DataPath(QStringLiteral("keys/b.key")), "B\r\n");
        FormWindow& window = StartInKeysFolder(fixture, "A\r\n");
        SelectFile(window, QStringLiteral("a.key"));
        window.Edit3->setText(QStringLiteral("b.key"));
        // b.key already exists, so the rename fails with an error and both files keep their
        // contents.
        QTest::mouseClick(window.Button8, Qt::LeftButton);
        QCOMPARE(fixture.dialogs().errors,
                 QStringList{QStringLiteral("Невозможно переименовать файл! (возможно файл не выбран)")});
        QCOMPARE(ReadFile(fixture.DataPath(QStringLiteral("keys/a.key"))), QByteArray("A\r\n"));
        QCOMPARE(ReadFile(fixture.DataPath(QStringLiteral("keys/b.key"))), QByteArray("B\r\n"));
        QVERIFY(!window.form().Panel().FileName().empty());  // not refreshed

        window.Edit3->setText(QStringLiteral("c.key"));
        QTest::mouseClick(window.Button8, Qt::LeftButton);
        // A free name succeeds and refreshes the list, which drops the selection, so the next
        // rename has no file to work on.
        QCOMPARE(FileNames(window), (QStringList{QStringLiteral("b.key"), QStringLiteral("c.key")}));
        // Nothing selected: the rename error again.
        QTest::mouseClick(window.Button8, Qt::LeftButton);
        QCOMPARE(fixture.dialogs().errors.size(), 2);
    }

    void deleteAFileAndTheRefusals() {
        WindowFixture fixture;
        FormWindow& window = StartInKeysFolder(fixture);
        // Nothing is selected yet, so delete only informs the user.
        QTest::mouseClick(window.Button7, Qt::LeftButton);
        QCOMPARE(fixture.dialogs().informations, QStringList{kNoFile});
        SelectFile(window, QStringLiteral("a.key"));
        QTest::mouseClick(window.Button7, Qt::LeftButton);
        QVERIFY(!QFile::exists(fixture.DataPath(QStringLiteral("keys/a.key"))));
        QVERIFY(FileNames(window).isEmpty());

        // No mode chosen: both do nothing.
        window.ComboBox4->setCurrentIndex(-1);
        QTest::mouseClick(window.Button7, Qt::LeftButton);
        QTest::mouseClick(window.Button8, Qt::LeftButton);
        QTest::mouseClick(window.Button6, Qt::LeftButton);
        QCOMPARE(fixture.dialogs().informations.size(), 1);
        QVERIFY(fixture.dialogs().errors.isEmpty());

        // The root is never renamed.
        window.ComboBox4->setCurrentIndex(1);
        // The root has no parent folder to stand in, so renaming it is refused with an information
        // and the panel stays at /.
        window.form().OpenFolder(u"/");
        QTest::mouseClick(window.Button8, Qt::LeftButton);
        QCOMPARE(fixture.dialogs().informations.last(), QStringLiteral("Нельзя переименовать корневую директорию"));
        QCOMPARE(sorvane::ShownPath(window.form().Panel().Directory()), QStringLiteral("/"));
    }
};

QTEST_MAIN(DeleteRenameCommandsTest)
#include "delete_rename_commands_test.moc"
