// SPDX-License-Identifier: GPL-3.0-or-later
// What only the Qt window shows of the key commands: the clipboard's secret mark, and boxes that
// take keys of any length.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

#include "ui/window_fixture.h"

using sorvane::FormWindow;
using sorvane::test_support::SelectFile;
using sorvane::test_support::StartInKeysFolder;
using sorvane::test_support::WindowFixture;

class KeyCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void aKeyCopiedOrWrittenIsMarkedSecretOnTheClipboard() {
        WindowFixture fixture;
        FormWindow& window = StartInKeysFolder(fixture);
        SelectFile(window, QStringLiteral("a.key"));
        // The clipboard is cleared before each click, so the text and mark checked after it can
        // only come from that button. The file holds "old\r\n", the default content
        // StartInKeysFolder writes, so the copy is expected without its line ending.
        for (QPushButton* button : {window.Button1, window.Button2}) {
            QGuiApplication::clipboard()->clear();
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("old"));
            // The KDE password-manager hint with the value "secret" is the mark clipboard managers
            // read to keep an entry out of their history.
            QCOMPARE(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("x-kde-passwordManagerHint")),
                     QByteArray("secret"));
        }
        QVERIFY(fixture.dialogs().errors.isEmpty());
    }

    void theKeyBoxesAndTheMasterFieldTakeTextOfAnyLength() {
        WindowFixture fixture;
        FormWindow& window = fixture.Start();
        // 40000 characters is above QLineEdit's default maxLength of 32767, so a box left at that
        // limit would cut the text and fail the size check.
        const QString long_text(40000, QLatin1Char('k'));
        for (QLineEdit* box : {window.Edit1, window.Edit2, window.Edit4}) {
            box->setText(long_text);
            QCOMPARE(box->text().size(), long_text.size());
        }
    }
};

QTEST_MAIN(KeyCommandsTest)
#include "key_commands_test.moc"
