// SPDX-License-Identifier: GPL-3.0-or-later
// The folder panel as the Qt window draws it and reports its events to the form.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "ui/panel/directory_list_box.h"
#include "ui/panel/drive_combo_box.h"
#include "ui/panel/file_list_box.h"
#include "ui/panel/folder_label.h"
#include "ui/qt_text.h"
#include "ui/window_fixture.h"

using sorvane::FormWindow;
using sorvane::ToU16;
using sorvane::test_support::FileNames;
using sorvane::test_support::SelectFile;
using sorvane::test_support::ShownPath;
using sorvane::test_support::WindowFixture;
using sorvane::test_support::WriteFile;

class FolderPanelFaceTest : public QObject {
    Q_OBJECT

private:
    // Makes keys with one subfolder, two .key files written in reverse name order and a .txt file,
    // and returns the canonical path for comparing with the panel's shown paths.
    static QString MakeKeysFolder(WindowFixture& fixture) {
        const QString folder = fixture.DataPath(QStringLiteral("keys"));
        QDir().mkpath(folder + QStringLiteral("/sub"));
        for (const char* name : {"b.key", "a.key", "notes.txt"})
            WriteFile(folder + QLatin1Char('/') + QString::fromLatin1(name), "x\r\n");
        return QFileInfo(folder).canonicalFilePath();
    }

    // Reads the display text of each row of the folder list, column 0 only.
    static QStringList Lines(FormWindow& window) {
        QStringList lines;
        const QAbstractItemModel* model = window.DirectoryListBox1->model();
        for (int row = 0; row < model->rowCount(); ++row) lines << model->data(model->index(row, 0)).toString();
        return lines;
    }

private slots:
    void theListsShowThePanelAndEnterAndClickReachTheForm() {
        WindowFixture fixture;
        const QString keys = MakeKeysFolder(fixture);
        FormWindow& window = fixture.Start();
        window.form().OpenFolder(ToU16(keys));
        const QStringList lines = Lines(window);
        // The last line is the subfolder, indented two spaces per level below the first line; with
        // 5 lines it carries 2 * 4 = 8 spaces.
        QCOMPARE(lines.last(), QString(2 * (lines.size() - 1), QLatin1Char(' ')) + QStringLiteral("sub"));
        // The current line is the open folder, the one just above its subfolder.
        QCOMPARE(window.DirectoryListBox1->currentIndex().row(), lines.size() - 2);
        // Two rows, because the default filter admits only the .key files: notes.txt and the
        // subfolder are left out.
        QCOMPARE(window.FileListBox1->model()->rowCount(), 2);

        // A click on a file selects it in the form.
        SelectFile(window, QStringLiteral("b.key"));
        QCOMPARE(ShownPath(window.form().Panel().FileName()), keys + QStringLiteral("/b.key"));
        // Enter on a folder's line enters it; the selection goes, in the list too.
        window.DirectoryListBox1->setCurrentIndex(window.DirectoryListBox1->model()->index(lines.size() - 1, 0));
        // Return on the subfolder's line enters it, and the file selection is cleared.
        QTest::keyClick(window.DirectoryListBox1, Qt::Key_Return);
        QCOMPARE(ShownPath(window.form().Panel().Directory()), keys + QStringLiteral("/sub"));
        QVERIFY(window.FileListBox1->selectionModel()->selectedIndexes().isEmpty());
        // A double click on an ancestor goes back.
        const QModelIndex parent = window.DirectoryListBox1->model()->index(lines.size() - 2, 0);
        // Emitting the signal drives the same handler a double click would, without needing the
        // mouse on a row.
        emit window.DirectoryListBox1->doubleClicked(parent);
        QCOMPARE(ShownPath(window.form().Panel().Directory()), keys);
        // The files come back sorted by name, though b.key was written first.
        QCOMPARE(FileNames(window), (QStringList{QStringLiteral("a.key"), QStringLiteral("b.key")}));
    }

    // A new file list leaves the user's place in the folder list where it was.
    void theFolderListKeepsItsCurrentLineWhenOnlyTheFilesChange() {
        WindowFixture fixture;
        const QString keys = MakeKeysFolder(fixture);
        FormWindow& window = fixture.Start();
        window.form().OpenFolder(ToU16(keys));
        // Row 0 is the topmost ancestor, not the open folder, and it must stay current through the
        // refresh.
        window.DirectoryListBox1->setCurrentIndex(window.DirectoryListBox1->model()->index(0, 0));
        // activated is emitted by hand because Qt sends it only for a user's choice; filter 2
        // lists all three files while the folder stays the same.
        emit window.FilterComboBox1->activated(2);
        QCOMPARE(window.DirectoryListBox1->currentIndex().row(), 0);
        QCOMPARE(window.FileListBox1->model()->rowCount(), 3);
    }

    void theFilterListOffersItsDescriptionsAndSetsTheMask() {
        WindowFixture fixture;
        const QString keys = MakeKeysFolder(fixture);
        FormWindow& window = fixture.Start();
        window.form().OpenFolder(ToU16(keys));
        QCOMPARE(window.FilterComboBox1->count(), 3);
        QCOMPARE(window.FilterComboBox1->itemText(0), QStringLiteral("Key files (*.key)"));
        QCOMPARE(window.FilterComboBox1->itemText(2), QStringLiteral("All files (*.*)"));
        window.FilterComboBox1->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, so the choice is sent by hand, as a user's pick
        // would send it.
        emit window.FilterComboBox1->activated(1);
        // The second filter admits only the .txt file.
        QCOMPARE(FileNames(window), QStringList{QStringLiteral("notes.txt")});
    }

    void pickingTheDriveShownFromItsListLeavesFolderAndSelection() {
        WindowFixture fixture;
        const QString keys = MakeKeysFolder(fixture);
        FormWindow& window = fixture.Start();
        window.form().OpenFolder(ToU16(keys));
        SelectFile(window, QStringLiteral("a.key"));
        auto* drives = window.DriveComboBox1;
        const int shown = drives->currentIndex();
        QVERIFY(shown >= 0);
        drives->setFocus();
        // The shown drive is chosen again through the popup and Return, as a keyboard user would
        // choose it; this must not reset the folder or the selection.
        drives->showPopup();
        drives->view()->setCurrentIndex(drives->model()->index(shown, 0));
        QTest::keyClick(drives->view(), Qt::Key_Return);
        QCOMPARE(ShownPath(window.form().Panel().Directory()), keys);
        QCOMPARE(ShownPath(window.form().Panel().FileName()), keys + QStringLiteral("/a.key"));
        QCOMPARE(drives->currentIndex(), shown);
    }

    void theLabelFitsTheFolderListInPixels() {
        WindowFixture fixture;
        const QString deep = fixture.DataPath(QStringLiteral("a-rather-long-folder-name/another-long-folder/keys"));
        QDir().mkpath(deep);
        FormWindow& window = fixture.Start();
        window.form().OpenFolder(ToU16(deep));
        // The path is shortened with an ellipsis, either after the root or at the start, depending
        // on how much fits.
        QVERIFY(window.Label3->text().startsWith(QStringLiteral("/.../")) ||
                window.Label3->text().startsWith(QStringLiteral("...")));
        QVERIFY(window.Label3->text().endsWith(QStringLiteral("/keys")));
        // Two pixels of slack are allowed over the folder list's width.
        QVERIFY(window.Label3->width() <= window.DirectoryListBox1->width() + 2);
        // A click copies the last component into Edit1, as the accessible press does.
        QTest::mouseClick(window.Label3, Qt::LeftButton);
        QCOMPARE(window.Edit1->text(), QStringLiteral("keys"));
    }
};

QTEST_MAIN(FolderPanelFaceTest)
#include "folder_panel_face_test.moc"
