// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt window's controls, what its boxes do with typed text and the wheel, its place on the
// screens, and the masking faces as drawn.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWheelEvent>
#include <QtTest>

#include <utility>

#include "ui/fonts.h"
#include "ui/panel/directory_list_box.h"
#include "ui/panel/file_list_box.h"
#include "ui/qt_text.h"
#include "ui/widgets/mouse_up_check_box.h"
#include "ui/widgets/range_spin_box.h"
#include "ui/window_fixture.h"

using sorvane::FormWindow;
using sorvane::test_support::WindowFixture;

class WindowLayoutTest : public QObject {
    Q_OBJECT

private:
    // The child is looked up by object name and dereferenced at once, so the name must exist; the
    // geometry is relative to the parent widget.
    static QRect Geometry(FormWindow& window, const char* name) {
        return window.findChild<QWidget*>(QString::fromLatin1(name))->geometry();
    }

private slots:
    void controlsHaveTheirNamesTextsAndPlaces() {
        WindowFixture fixture;
        FormWindow& window = fixture.Start();
        QCOMPARE(window.windowTitle(), QStringLiteral("Sorvane 2.2"));
        QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("Button1"))->text(),
                 QStringLiteral("Скопировать ключ из файла в буфер обмена"));
        QCOMPARE(Geometry(window, "Button1"), QRect(2, 95, 249, 30));
        // The rectangle is relative to GroupBox1, Edit4's parent, not to the window.
        QCOMPARE(Geometry(window, "Edit4"), QRect(16, 15, 209, 21));  // inside GroupBox1
        QCOMPARE(window.Edit4->parentWidget(), window.GroupBox1);
        // Edit1 and Edit2 start with the same text, three characters long.
        QCOMPARE(window.Edit1->text(), window.Edit2->text());
        QCOMPARE(window.Edit1->text().size(), 3);
        QCOMPARE(window.Button11->toolTip(), QStringLiteral("Используйте \"Сжать окно для востановления\""));
        QCOMPARE(window.ComboBox1->currentText(), QStringLiteral("Английские"));
        QCOMPARE(window.ComboBox2->currentIndex(), 0);
        QCOMPARE(window.ComboBox3->currentText(), QStringLiteral("Цифры"));
        QCOMPARE(window.ComboBox4->currentText(), QStringLiteral("Файл"));
        QVERIFY(window.ComboBox5->isEditable());
        QCOMPARE(window.font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(window.font().pixelSize(), 11);
        // A fixed frame: the user cannot drag another size.
        QCOMPARE(window.minimumSize(), window.maximumSize());
    }

    void comboBox5SwitchesOnlyOnAWholeTypedItemAndKeepsATrailingBlank() {
        WindowFixture fixture;
        FormWindow& window = fixture.Start();
        // Waiting for activation lets the focus and the typed key events reach the combo box's
        // line edit.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QLineEdit* edit = window.ComboBox5->lineEdit();
        edit->setFocus();
        edit->clear();
        // One letter is not completed into an item, and switches nothing.
        sorvane::test_support::TypeText(edit, QStringLiteral("С"));
        QCOMPARE(edit->text(), QStringLiteral("С"));
        // 512 is the outer width before ComboBox5 switches the layout; typing the whole item
        // narrows it to 260.
        QCOMPARE(window.OuterWidth(), 512);
        sorvane::test_support::TypeText(edit, QStringLiteral("жать окно"));
        QCOMPARE(window.OuterWidth(), 260);
        // A trailing blank is typed at the end, and the layout stays.
        sorvane::test_support::TypeText(edit, QStringLiteral(" "));
        QCOMPARE(edit->text(), QStringLiteral("Сжать окно "));
        // With the trailing blank the text matches no item exactly, so nothing is selected, and
        // the narrowed layout is kept rather than reset to 512.
        QCOMPARE(window.ComboBox5->currentIndex(), -1);
        QCOMPARE(window.OuterWidth(), 260);
    }

    void pickingTheItemShownAppliesItsLayoutAgain() {
        WindowFixture fixture;
        FormWindow& window = fixture.Start();
        window.ComboBox5->setCurrentIndex(0);  // "Сжать окно"
        // After Button11 is clicked, DirectoryListBox1 is 220 wide; the pick below must change
        // that.
        QTest::mouseClick(window.Button11, Qt::LeftButton);
        QCOMPARE(Geometry(window, "DirectoryListBox1").width(), 220);
        // Picked from the list by keyboard, as Button11's hint tells the user to.
        window.ComboBox5->setFocus();
        window.ComboBox5->showPopup();
        QAbstractItemView* list = window.ComboBox5->view();
        list->setCurrentIndex(list->model()->index(0, 0));
        // Return on the popup's current row picks item 0 although it is already current, and that
        // pick must apply its layout once more.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(Geometry(window, "DirectoryListBox1"), QRect(2, 330, 120, 60));
        // The two lists sit side by side: DirectoryListBox1 spans x 2 to 122, and FileListBox1
        // starts 6 pixels later, at 128.
        QCOMPARE(Geometry(window, "FileListBox1"), QRect(128, 330, 120, 60));
    }

    // What the form sets in a control is no event of the user's: no handler runs for it.
    void aChangeMadeByTheFormRunsNoHandler() {
        WindowFixture fixture;
        FormWindow& window = fixture.Start();
        // Both form setters are checked: neither the index nor the text they set may apply the
        // item's layout.
        window.SetItemIndex(sorvane::Control::ComboBox5, 0);  // "Сжать окно"
        QCOMPARE(window.ComboBox5->currentIndex(), 0);
        QCOMPARE(window.OuterWidth(), 512);
        window.SetText(sorvane::Control::ComboBox5, u"Сжать окно");
        QCOMPARE(window.OuterWidth(), 512);
        // The user's pick of the same item applies it.
        emit window.ComboBox5->activated(0);
        QCOMPARE(window.OuterWidth(), 260);
    }

    void theSelectedItemFollowsTheText() {
        WindowFixture fixture;
        FormWindow& window = fixture.Start();
        for (QComboBox* box :
             {window.ComboBox1, window.ComboBox2, window.ComboBox3, window.ComboBox4, window.ComboBox5}) {
            // Typed character by character, the last item's text must select that item exactly.
            const QString last = box->itemText(box->count() - 1);
            box->lineEdit()->clear();
            sorvane::test_support::TypeText(box->lineEdit(), last);
            QCOMPARE(box->currentIndex(), box->count() - 1);
            sorvane::test_support::TypeText(box->lineEdit(), QStringLiteral("x"));
            QCOMPARE(box->currentIndex(), -1);
            QCOMPARE(box->currentText(), last + QStringLiteral("x"));
            // Backspace removes the "x", and the exact match selects the last item again.
            QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
            QCOMPARE(box->currentIndex(), box->count() - 1);
            box->setEditText(box->itemText(0).toUpper());  // letter case counts
            QCOMPARE(box->currentIndex(), -1);
        }
    }

    void aWheelOverAnUnfocusedBoxChangesNothing() {
        WindowFixture fixture;
        FormWindow& window = fixture.Start();
        const auto turn = [](QWidget* widget) {
            // As the platform's wheel delivers it: a box that takes the focus by wheel gets it first.
            for (QWidget* w = widget; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
                if ((w->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus) {
                    w->setFocus(Qt::MouseFocusReason);
                    break;
                }
            }
            // An angle delta of -120 is one notch down, sent at local point (5, 5).
            QWheelEvent wheel(QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(widget, &wheel);
        };
        // Button1 takes the focus first, so no box starts out focused.
        window.Button1->setFocus();
        // The folder is recorded as shown before any wheel turns, to be compared after all the
        // combo boxes.
        const QString folder = sorvane::test_support::ShownPath(window.form().Panel().Directory());
        for (QComboBox* box : window.findChildren<QComboBox*>()) {
            const int index = box->currentIndex();
            turn(box);
            // An editable box is also turned over its line edit, the child a wheel over its text
            // is sent to.
            turn(box->isEditable() ? static_cast<QWidget*>(box->lineEdit()) : box);
            QCOMPARE(box->currentIndex(), index);
        }
        QCOMPARE(sorvane::test_support::ShownPath(window.form().Panel().Directory()), folder);  // the drive list too
        turn(window.SpinEdit1);
        // A wheel over the unfocused spin box must not step it away from 7.
        QCOMPARE(window.SpinEdit1->value(), 7);
        QCOMPARE(window.ComboBox4->currentText(), QStringLiteral("Файл"));
    }

    void aPlaceOffEveryScreenComesBackOntoThePrimaryOne_data() {
        QTest::addColumn<QByteArray>("place");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("on the screen") << QByteArray("left=100\ntop=50") << QPoint(100, 50);
        // A window whose left edge is off the screen keeps its place while part of it still shows.
        QTest::newRow("partly on the screen") << QByteArray("left=-400\ntop=100") << QPoint(-400, 100);
        QTest::newRow("far right and below") << QByteArray("left=5000\ntop=5000") << QPoint(0, 0);
        QTest::newRow("left of the screen") << QByteArray("left=-500\ntop=0") << QPoint(0, 0);
        QTest::newRow("above the screen") << QByteArray("left=0\ntop=-100") << QPoint(0, 0);
        // Coordinates at INT_MAX and INT_MIN lie off every screen; no sum with the window's size
        // may wrap them onto one.
        QTest::newRow("int limits") << QByteArray("left=2147483647\ntop=-2147483648") << QPoint(0, 0);
        QTest::newRow("int limits, other corner") << QByteArray("left=-2147483648\ntop=2147483647") << QPoint(0, 0);
    }

    void aPlaceOffEveryScreenComesBackOntoThePrimaryOne() {
        QFETCH(QByteArray, place);
        WindowFixture fixture;
        // Only left and top are written under [FORM1], so the size stays at its design values.
        fixture.WriteSettings("[FORM1]\n" + place + "\n");
        FormWindow& window = fixture.Start();
        // Expected places are relative to the primary screen's available area, whose top-left need
        // not be (0, 0), for instance below a top panel.
        const QPoint primary = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
        QFETCH(QPoint, expected);
        QCOMPARE(window.pos(), expected + primary);
        QCOMPARE(QSize(window.OuterWidth(), window.OuterHeight()), QSize(512, 490));
    }

    void sizesAtTheLimitsOfIntDoNotOverflow() {
        WindowFixture fixture;
        // Both sizes are at INT_MIN, and WindowState holds a value that is not a known state.
        fixture.WriteSettings("[FORM1]\nwidth=-2147483648\nheight=-2147483648\nWindowState=other\n");
        FormWindow& window = fixture.Start();
        // The negative sizes end as a 0 by 0 window, and the place falls back to the primary
        // screen's corner.
        QCOMPARE(window.size(), QSize(0, 0));
        QCOMPARE(window.pos(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
    }

    void maskingFacesFollowRadioButtonsAndCheckBox1MouseUp() {
        WindowFixture fixture;
        FormWindow& window = fixture.Start();
        // At start the key boxes use the masking face and the master field uses the plain one.
        QCOMPARE(window.Edit1->font().family(), sorvane::kMaskFace);
        QCOMPARE(window.Edit2->font().family(), sorvane::kMaskFace);
        QCOMPARE(window.Edit4->font().family(), sorvane::kPlainFace);
        const QString text = window.Edit1->text();
        QTest::mouseClick(window.RadioButton2, Qt::LeftButton);
        QCOMPARE(window.Edit1->font().family(), sorvane::kPlainFace);
        QCOMPARE(window.Edit2->font().family(), sorvane::kPlainFace);
        // Only the face changes; the text is kept.
        QCOMPARE(window.Edit1->text(), text);
        QTest::mouseClick(window.RadioButton1, Qt::LeftButton);
        QCOMPARE(window.Edit1->font().family(), sorvane::kMaskFace);

        // The keyboard toggles the mark but not the face; a mouse release applies it.
        window.CheckBox1->setFocus();
        // Space checks the box, but with no mouse release Edit4 keeps the plain face.
        QTest::keyClick(window.CheckBox1, Qt::Key_Space);
        QVERIFY(window.CheckBox1->isChecked());
        QCOMPARE(window.Edit4->font().family(), sorvane::kPlainFace);
        // A right click does not toggle the box, yet its release applies the face for the mark
        // already set, which is checked, so masked.
        QTest::mouseClick(window.CheckBox1, Qt::RightButton);
        QCOMPARE(window.Edit4->font().family(), sorvane::kMaskFace);
        // A left click unchecks the box, and its release applies the plain face at once.
        QTest::mouseClick(window.CheckBox1, Qt::LeftButton);
        QVERIFY(!window.CheckBox1->isChecked());
        QCOMPARE(window.Edit4->font().family(), sorvane::kPlainFace);
    }

    void theMaskingFaceReallyHides() {
        WindowFixture fixture;
        FormWindow& window = fixture.Start();
        // The caret at the start and no selection make both pictures alike in everything but the
        // glyphs.
        const auto picture = [&](const QString& text) {
            window.Edit1->setText(text);
            window.Edit1->setCursorPosition(0);
            window.Edit1->deselect();
            return window.Edit1->grab().toImage();
        };
        const QString first = QStringLiteral("Ab3 Жё€漢'\"~ \U0001F600");
        const QString second = QStringLiteral("zZ9 юЯ$字!a? \U0001F511");
        // The lengths are equal so that only glyph shapes, not the number of masks, could make the
        // masked pictures differ.
        QCOMPARE(first.size(), second.size());
        QCOMPARE(picture(first), picture(second));
        QTest::mouseClick(window.RadioButton2, Qt::LeftButton);
        // With the plain face the two texts must draw differently, which shows the pictures can
        // tell them apart.
        QVERIFY(picture(first) != picture(second));
    }

    // No character falls back to another font: in and out of the face's map, in every plane.
    void everyCharacterShowsTheMask_data() {
        QTest::addColumn<char32_t>("code");
        const std::pair<const char*, char32_t> samples[] = {
            {"Latin", U'A'},
            {"Cyrillic", U'Ж'},
            {"CJK", U'漢'},
            {"Hangul", U'한'},
            {"Arabic", U'ب'},
            {"Hebrew", U'א'},
            {"Thai", U'ก'},
            {"Devanagari", U'क'},
            {"private use", U'\uE000'},
            {"replacement", U'\uFFFD'},
            {"emoji", U'\U0001F600'},
            {"musical", U'\U0001D11E'},
            {"CJK extension B", U'\U00020000'},
            {"plane 15 private use", U'\U000F0000'},
            {"last private use", U'\U0010FFFD'},
        };
        // Each row is named by its script and carries one code point.
        for (const auto& [name, code] : samples) QTest::newRow(name) << code;
    }

    void everyCharacterShowsTheMask() {
        QFETCH(char32_t, code);
        WindowFixture fixture;
        FormWindow& window = fixture.Start();
        const auto picture = [&](const QString& text) {
            window.Edit1->setText(text);
            window.Edit1->setCursorPosition(0);
            window.Edit1->deselect();
            return window.Edit1->grab().toImage();
        };
        // fromUcs4 turns codes above U+FFFF into a surrogate pair, so U+1F600, for example, gives
        // two UTF-16 units but one character; "x" followed by it must draw like "xx".
        const QString text = QStringLiteral("x") + QString::fromUcs4(&code, 1);
        // Equal pictures mean the character drew the same mask as "x", with no glyph taken from
        // another font.
        QCOMPARE(picture(text), picture(QStringLiteral("xx")));
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
