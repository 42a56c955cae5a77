// SPDX-License-Identifier: GPL-3.0-or-later
// What only the Qt window shows of its settings: the place and size it is given, the faces of a
// restored master field, and a close that ends the window even when the save fails.
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <unistd.h>

#include "cipher/builtin_chain.h"
#include "text/unicode.h"
#include "ui/fonts.h"
#include "ui/panel/directory_list_box.h"
#include "ui/qt_text.h"
#include "ui/widgets/mouse_up_check_box.h"
#include "ui/window_fixture.h"

using sorvane::FormWindow;
using sorvane::ToQString;
using sorvane::ToU16;
using sorvane::test_support::WindowFixture;
using sorvane::test_support::WriteFile;

class WindowSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void firstRunPlacesTheWindowAtItsDesignPlaceAndSize() {
        WindowFixture fixture;
        FormWindow& window = fixture.Start();
        QCOMPARE(window.pos(), QPoint(0, 0));
        QCOMPARE(QSize(window.OuterWidth(), window.OuterHeight()), QSize(512, 490));
        QCOMPARE(window.size(), QSize(504, 462));
        QVERIFY(fixture.dialogs().errors.isEmpty());
        fixture.Close();
        QVERIFY(fixture.ReadSettings().startsWith("[FORM1]\nleft=0\ntop=0\nwidth=512\nheight=490\n"));
    }

    void settingsSurviveARestart() {
        WindowFixture fixture;
        QDir().mkpath(fixture.DataPath(QStringLiteral("keys")));
        const QString keys = QFileInfo(fixture.DataPath(QStringLiteral("keys"))).canonicalFilePath();
        const QString master = QStringLiteral("  \"пароль\" с пробелами ");
        {
            FormWindow& window = fixture.Start();
            window.move(40, 30);
            window.ComboBox5->setEditText(QStringLiteral("Сжать окно"));
            window.form().OpenFolder(ToU16(keys));
            QTest::mouseClick(window.CheckBox1, Qt::LeftButton);
            window.CheckBox2->setChecked(true);
            window.Edit4->setText(master);
            fixture.Close();
        }
        QVERIFY(!fixture.ReadSettings().contains(master.toUtf8()));  // only its encoding is stored
        FormWindow& window = fixture.Start();
        QCOMPARE(window.pos(), QPoint(40, 30));
        QCOMPARE(window.ComboBox5->currentText(), QStringLiteral("Сжать окно"));
        QCOMPARE(QSize(window.OuterWidth(), window.OuterHeight()), QSize(260, 490));
        QCOMPARE(sorvane::test_support::ShownPath(window.form().Panel().Directory()), keys);
        QVERIFY(window.CheckBox1->isChecked());
        QCOMPARE(window.Edit4->font().family(), sorvane::kMaskFace);
        QCOMPARE(window.Edit4->text(), master);
        // Restored before the masking face was registered, the text still shows as masks only.
        const QImage restored = window.Edit4->grab().toImage();
        window.Edit4->setText(QString(master.size(), QLatin1Char('x')));
        QCOMPARE(window.Edit4->grab().toImage(), restored);
        window.Edit4->setText(master);
        // Remember cleared: the old value stays in the file but is not restored.
        window.CheckBox2->setChecked(false);
        fixture.Close();
        QVERIFY(fixture.ReadSettings().contains("Password="));
        QVERIFY(fixture.Start().Edit4->text().isEmpty());
    }

    void aFailedSaveIsShownAndTheWindowClosesAllTheSame() {
        WindowFixture fixture;
        FormWindow& window = fixture.Start();
        // A folder in the settings file's place: it cannot be written.
        QDir().mkpath(fixture.ProgramPath(QStringLiteral("sorvane.ini")));
        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
        QCOMPARE(fixture.dialogs().errors.size(), 1);
        QVERIFY(fixture.dialogs().errors.front().startsWith(QStringLiteral("Unable to write to ") +
                                                            fixture.ProgramPath(QStringLiteral("sorvane.ini"))));
    }
};

QTEST_MAIN(WindowSettingsTest)
#include "window_settings_test.moc"
