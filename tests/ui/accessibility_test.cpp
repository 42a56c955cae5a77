// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader or a keyboard user gets from the window: a name for every control, and the
// folder label's copy without a mouse.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "ui/panel/directory_list_box.h"
#include "ui/panel/folder_label.h"
#include "ui/qt_text.h"
#include "ui/widgets/mouse_up_check_box.h"
#include "ui/widgets/range_spin_box.h"
#include "ui/window_fixture.h"

using sorvane::FormWindow;
using sorvane::ToU16;
using sorvane::test_support::WindowFixture;

namespace {

// A widget with no accessible interface gives an empty name, which the caller's check then rejects
// like a missing one.
QString SpokenName(QWidget* control) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
    return node == nullptr ? QString() : node->text(QAccessible::Name);
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasANameAScreenReaderCanSay() {
        WindowFixture fixture;
        FormWindow& window = fixture.Start();
        // findChildren reaches nested widgets as well; only named controls that can take focus are
        // checked, since those are what a keyboard user lands on.
        for (QWidget* control : window.findChildren<QWidget*>()) {
            // Qt's own parts (a spin box's line edit) are read through the control that holds them.
            if (control->objectName().isEmpty() || control->objectName().startsWith(QStringLiteral("qt_")) ||
                control->focusPolicy() == Qt::NoFocus)
                continue;
            const QString name = SpokenName(control);
            QVERIFY2(!name.isEmpty(), qPrintable(control->objectName() + QStringLiteral(" has no name")));
            // A name equal to the object name or to "..." is a placeholder rather than a caption,
            // so it fails like no name at all.
            QVERIFY2(name != control->objectName() && name != QStringLiteral("..."),
                     qPrintable(control->objectName() + QStringLiteral(" is called ") + name));
        }
    }

    void keyBoxesAreNamedByTheirCaptionsMaskedOrShown() {
        WindowFixture fixture;
        FormWindow& window = fixture.Start();
        // Both states of the radio pair are tried, because masking a box changes how Qt reports
        // it, and the name must follow the caption in each.
        for (bool masked : {true, false}) {
            // The cast gives both branches of the conditional one type, QWidget*.
            QTest::mouseClick(masked ? static_cast<QWidget*>(window.RadioButton1) : window.RadioButton2,
                              Qt::LeftButton);
            QCOMPARE(SpokenName(window.Edit1), window.Label1->text());
            QCOMPARE(SpokenName(window.Edit2), window.Label2->text());
            // RadioButton1 makes Edit1 a password edit, RadioButton2 makes it a plain one.
            QCOMPARE(QAccessible::queryAccessibleInterface(window.Edit1)->state().passwordEdit, masked);
        }
        // The buddy link is what ties each caption to its box; the spin box is tied to Label4 the
        // same way.
        QCOMPARE(window.Label1->buddy(), window.Edit1);
        QCOMPARE(window.Label4->buddy(), window.SpinEdit1);
        // Edit4's name must not fall back to its object name.
        QVERIFY(!SpokenName(window.Edit4).contains(QStringLiteral("Edit4")));
    }

    // The master field's hint holds the master key a key file gave: a screen reader never reads it,
    // whether the field is masked or shown.
    void theMasterFieldsHintIsNeverItsDescription() {
        WindowFixture fixture;
        FormWindow& window = fixture.Start();
        // A known text is set as the hint, then every text kind Qt reports for the field is
        // searched for it.
        window.Edit4->setToolTip(QStringLiteral("TOPSECRET"));
        for (bool masked : {false, true}) {
            window.CheckBox1->setChecked(masked);
            // Setting the check box alone does not reach the form; CheckBox1MouseUp is the handler
            // that applies the new state, as a mouse release would.
            window.form().CheckBox1MouseUp();
            QAccessibleInterface* field = QAccessible::queryAccessibleInterface(window.Edit4);
            QCOMPARE(field->state().passwordEdit, masked);
            for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Help})
                QVERIFY2(!field->text(kind).contains(QStringLiteral("TOPSECRET")), qPrintable(field->text(kind)));
        }
    }

    void theFolderLabelIsAButtonThatCopiesTheFolderName() {
        WindowFixture fixture;
        QDir().mkpath(fixture.DataPath(QStringLiteral("keys")));
        FormWindow& window = fixture.Start();
        window.form().OpenFolder(ToU16(fixture.DataPath(QStringLiteral("keys"))));
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(window.Label3);
        // The label reports itself as a button with press as its one action, so the copy can be
        // triggered without a mouse.
        QCOMPARE(label->role(), QAccessible::Button);
        QCOMPARE(label->text(QAccessible::Name), window.Label3->text());
        QCOMPARE(label->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        label->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Only the last path component, keys, is copied, to the clipboard and into Edit1 alike.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("keys"));
        QCOMPARE(window.Edit1->text(), QStringLiteral("keys"));
    }

    void copyInTheFolderListCopiesTheFolderName() {
        WindowFixture fixture;
        QDir().mkpath(fixture.DataPath(QStringLiteral("keys/inner")));
        FormWindow& window = fixture.Start();
        window.form().OpenFolder(ToU16(fixture.DataPath(QStringLiteral("keys"))));
        // The clipboard is seeded with other text so that the comparison below proves Ctrl+C wrote
        // it.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // The list's current line is the open folder, so Ctrl+C copies its name, which also goes
        // into Edit2.
        QTest::keyClick(window.DirectoryListBox1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("keys"));
        QCOMPARE(window.Edit2->text(), QStringLiteral("keys"));
        // The list still moves and enters as before.
        QCOMPARE(window.form().Panel().Directory().filename(), std::filesystem::path("keys"));
    }
};

// QTEST_MAIN builds the application object the widgets need and runs each private slot as one
// test.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
