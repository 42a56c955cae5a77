// SPDX-License-Identifier: GPL-3.0-or-later
// Opt-in clipboard clearing: only a key this program put there, only while it is still there.
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <climits>

#include "clipboard/qt_clipboard.h"
#include "ui/clipboard_guard.h"
#include "ui/panel/directory_list_box.h"
#include "ui/qt_text.h"
#include "ui/window_fixture.h"

using sorvane::ClipboardGuard;
using sorvane::FormWindow;
using sorvane::SetClipboardSecret;
using sorvane::ToU16;
using sorvane::test_support::SelectFile;
using sorvane::test_support::WindowFixture;
using sorvane::test_support::WriteFile;

namespace {

// Every check here reads and writes the application's one system clipboard.
QClipboard* Clipboard() { return QGuiApplication::clipboard(); }

// A window whose settings hold the given "ClearClipboard" line (none when empty), standing in a
// folder with "a.key" selected and both key boxes holding "ключ".
FormWindow& StartWith(WindowFixture& fixture, const QByteArray& clear_line) {
    // The newline is added only after a non-empty line, so an empty setting leaves a bare section
    // header.
    fixture.WriteSettings("[FORM1]\n" + clear_line + (clear_line.isEmpty() ? "" : "\n"));
    QDir().mkpath(fixture.DataPath(QStringLiteral("keys")));
    WriteFile(fixture.DataPath(QStringLiteral("keys/a.key")), "\xEA\xEB\xFE\xF7\r\n");  // Windows-1251
    FormWindow& window = fixture.Start();
    // Opening the folder and selecting a.key gives every command that sends a key out a file to
    // work on.
    window.form().OpenFolder(ToU16(fixture.DataPath(QStringLiteral("keys"))));
    SelectFile(window, QStringLiteral("a.key"));
    // Both boxes hold the same text, so whichever command sends the key out, the clipboard should
    // then hold ключ.
    window.Edit1->setText(QStringLiteral("ключ"));
    window.Edit2->setText(QStringLiteral("ключ"));
    return window;
}

// Takes the first ClipboardGuard the window owns and dereferences it unchecked, so the window must
// own one.
ClipboardGuard& GuardOf(FormWindow& window) { return *window.findChild<ClipboardGuard*>(); }

}  // namespace

class ClipboardGuardTest : public QObject {
    Q_OBJECT

private slots:
    void clearsOnlyWhileTheClipboardHoldsOurKey() {
        // A guard built on its own, outside any window; setting a delay is what turns it on.
        ClipboardGuard guard;
        guard.SetDelay(30);
        SetClipboardSecret(QStringLiteral("ключ"));
        // Putting a secret on the clipboard arms the guard at once, with no timer needing to run.
        QVERIFY(guard.Pending());
        // Called directly instead of waiting out the delay, so the test does not depend on time.
        guard.ClearIfStillOurs();
        QVERIFY(Clipboard()->text().isEmpty());
        QVERIFY(!guard.Pending());

        // Replaced, even by the same text or by this program's own name copy: kept.
        for (const auto& replace : {+[] { Clipboard()->setText(QStringLiteral("ключ")); },
                                    +[] { sorvane::SetClipboardText(QStringLiteral("a")); }}) {
            // The unary plus turns each captureless lambda above into a plain function pointer, so
            // both share one type in the braced list; each round arms the guard and replaces the
            // text at once, after which clearing must leave whatever is there.
            SetClipboardSecret(QStringLiteral("ключ"));
            replace();
            const QString now = Clipboard()->text();
            QVERIFY(!guard.Pending());
            guard.ClearIfStillOurs();
            QCOMPARE(Clipboard()->text(), now);
        }
    }

    void theDelayDecidesWhetherItIsOn_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("on");
        // INT_MIN marks the row where SetDelay is never called, testing the guard's default.
        QTest::newRow("never set") << INT_MIN << false;
        QTest::newRow("zero") << 0 << false;
        QTest::newRow("negative") << -5 << false;
        QTest::newRow("one second") << 1 << true;
        // Even INT_MAX seconds, too many for a timer to count, must still turn the guard on.
        QTest::newRow("more than a timer counts") << INT_MAX << true;
    }
    void theDelayDecidesWhetherItIsOn() {
        QFETCH(int, seconds);
        QFETCH(bool, on);
        ClipboardGuard guard;
        if (seconds != INT_MIN) guard.SetDelay(seconds);
        SetClipboardSecret(QStringLiteral("ключ"));
        QCOMPARE(guard.Pending(), on);
        guard.ClearIfStillOurs();
        // A guard that is off neither arms nor clears, so the secret stays; one that is on empties
        // the clipboard.
        QCOMPARE(Clipboard()->text().isEmpty(), on);
    }

    void theSettingArmsItOnEveryKeyThatGoesOut_data() {
        // Commands are coded as numbers: 1, 2 and 6 click Button1, Button2 and Button6, and 0
        // copies from the key box with Ctrl+C.
        QTest::addColumn<int>("command");
        QTest::newRow("copy") << 1;
        QTest::newRow("write") << 2;
        QTest::newRow("create") << 6;
        QTest::newRow("Ctrl+C in the key box") << 0;
    }
    void theSettingArmsItOnEveryKeyThatGoesOut() {
        QFETCH(int, command);
        WindowFixture fixture;
        FormWindow& window = StartWith(fixture, "ClearClipboard=30");
        // Emptied first, so that the text found afterwards can only have come from the command.
        Clipboard()->clear();
        switch (command) {
            case 1:
                QTest::mouseClick(window.Button1, Qt::LeftButton);
                break;
            case 2:
                QTest::mouseClick(window.Button2, Qt::LeftButton);
                break;
            case 6:
                QTest::mouseClick(window.Button6, Qt::LeftButton);
                break;
            default:
                window.Edit1->selectAll();
                QTest::keyClick(window.Edit1, Qt::Key_C, Qt::ControlModifier);
        }
        QCOMPARE(Clipboard()->text(), QStringLiteral("ключ"));
        QVERIFY(GuardOf(window).Pending());
    }

    void closeClearsOnlyWhenAskedAndStillOurs_data() {
        QTest::addColumn<QByteArray>("setting");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<QString>("after_close");
        // after_close is what the clipboard must hold once the window closes: the key when
        // clearing is off or its value unreadable, nothing when set, and the user's own text when
        // it was replaced.
        QTest::newRow("no setting") << QByteArray() << false << QStringLiteral("ключ");
        QTest::newRow("zero") << QByteArray("ClearClipboard=0") << false << QStringLiteral("ключ");
        QTest::newRow("unreadable") << QByteArray("ClearClipboard=soon") << false << QStringLiteral("ключ");
        QTest::newRow("set") << QByteArray("ClearClipboard=30") << false << QString();
        // A key in other letter case and a $-prefixed value still turn clearing on.
        QTest::newRow("set, letter case aside") << QByteArray("clearclipboard=$1E") << false << QString();
        QTest::newRow("set, replaced since") << QByteArray("ClearClipboard=30") << true << QStringLiteral("mine");
    }
    void closeClearsOnlyWhenAskedAndStillOurs() {
        QFETCH(QByteArray, setting);
        QFETCH(bool, replaced);
        QFETCH(QString, after_close);
        WindowFixture fixture;
        FormWindow& window = StartWith(fixture, setting);
        // Button1 sends the key out, which arms the guard when the setting is on.
        QTest::mouseClick(window.Button1, Qt::LeftButton);
        if (replaced) Clipboard()->setText(QStringLiteral("mine"));
        // With a 30-second delay the clipboard is expected to be empty right after closing, so a
        // pending clear happens at close and does not wait for the timer.
        fixture.Close();
        QCOMPARE(Clipboard()->text(), after_close);
        // The setting is the user's: the file keeps it as written, and gains none.
        const QByteArray settings = fixture.ReadSettings();
        QCOMPARE(settings.contains(setting), true);
        // Counting in lower case catches a duplicate key written in any letter case; an empty
        // setting must leave none at all.
        QCOMPARE(settings.toLower().count("clearclipboard"), setting.isEmpty() ? 0 : 1);
    }

    void theTimeRunsOutOnItsOwn() {
        WindowFixture fixture;
        // A one-second delay is left to the real timer; the check below polls for up to ten
        // seconds so a slow machine does not fail it.
        FormWindow& window = StartWith(fixture, "ClearClipboard=1");
        QTest::mouseClick(window.Button1, Qt::LeftButton);
        QCOMPARE(Clipboard()->text(), QStringLiteral("ключ"));
        QTRY_VERIFY_WITH_TIMEOUT(Clipboard()->text().isEmpty(), 10000);
    }

    void aStoredFolderThatHasGoneKeepsTheSetting() {
        WindowFixture fixture;
        const QByteArray gone = fixture.DataPath(QStringLiteral("gone")).toUtf8();
        // A Dir entry naming a folder that does not exist must not stop the other [FORM1] settings
        // from taking effect.
        fixture.WriteSettings("[FORM1]\nClearClipboard=30\nDir=" + gone + "\n");
        FormWindow& window = fixture.Start();
        QVERIFY(fixture.dialogs().errors.isEmpty());  // the panel falls back silently
        window.Edit1->selectAll();
        QTest::keyClick(window.Edit1, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(GuardOf(window).Pending());
    }
};

QTEST_MAIN(ClipboardGuardTest)
#include "clipboard_guard_test.moc"
