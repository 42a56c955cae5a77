// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_fixture.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QtTest>

#include "ui/panel/directory_list_box.h"
#include "ui/panel/file_list_box.h"

#include "ui/qt_text.h"

namespace sorvane::test_support {

// Each fixture has a fresh temporary program folder, so the masking font copied from the
// SORVANE_PASS_FONT path is never blocked by an existing pass.ttf, which QFile::copy would not
// overwrite.
WindowFixture::WindowFixture() {
    QFile::copy(QStringLiteral(SORVANE_PASS_FONT), ProgramPath(QStringLiteral("pass.ttf")));
}

// The destructor body runs before the members are destroyed, so the working directory is restored
// before the temporary folders are removed.
WindowFixture::~WindowFixture() {
    window_.reset();
    QDir::setCurrent(saved_working_directory_);
}

// Closing first makes an earlier window save its settings before the new window reads them;
// ProgramPath() with no name ends in a separator.
FormWindow& WindowFixture::Start() {
    Close();
    window_ = std::make_unique<FormWindow>(dialogs_, ToU16(ProgramPath()));
    window_->show();
    return *window_;
}

void WindowFixture::Close() {
    if (!window_) return;
    // close() delivers the close event, which a bare reset would skip.
    window_->close();
    window_.reset();
}

void WindowFixture::WriteSettings(const QByteArray& content) const {
    WriteFile(ProgramPath(QStringLiteral("sorvane.ini")), content);
}

QByteArray WindowFixture::ReadSettings() const { return ReadFile(ProgramPath(QStringLiteral("sorvane.ini"))); }

void TypeText(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        // Key_unknown with the character as the event text lets the box insert any character, such
        // as a Cyrillic letter, which QTest's key clicks cannot send.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

QStringList FileNames(FormWindow& window) {
    QStringList names;
    for (const FolderEntry& entry : window.form().Panel().Files()) names << ToQString(entry.shown);
    return names;
}

void SelectFile(FormWindow& window, const QString& name) {
    const int row = static_cast<int>(FileNames(window).indexOf(name));
    QVERIFY2(row >= 0, qPrintable(name));
    // Item views take mouse events on their viewport, so the click goes there, at the middle of
    // the row's rectangle.
    const QRect place = window.FileListBox1->visualRect(window.FileListBox1->model()->index(row, 0));
    QTest::mouseClick(window.FileListBox1->viewport(), Qt::LeftButton, {}, place.center());
}

void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

FormWindow& StartInKeysFolder(WindowFixture& fixture, const QByteArray& content) {
    QDir().mkpath(fixture.DataPath(QStringLiteral("keys")));
    // The file is written before Start and OpenFolder, so the listing made when the folder opens
    // already contains a.key.
    WriteFile(fixture.DataPath(QStringLiteral("keys/a.key")), content);
    FormWindow& window = fixture.Start();
    window.form().OpenFolder(ToU16(fixture.DataPath(QStringLiteral("keys"))));
    return window;
}

}  // namespace sorvane::test_support
