// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: the application, the main window, the message loop.
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/platform_choice.h"
#include "font_preload/font_config_preload.h"
#include "hardening/process_hardening.h"
#include "hardening/session_bus.h"
#include "hardening/standard_descriptors.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/session_end.h"
#include "ui/widgets/window_style.h"

int main(int argc, char* argv[]) {
    sorvane::OpenMissingStandardDescriptors();
    sorvane::HardenProcessOrWarn("sorvane");
    sorvane::KeepSessionBusFromAutolaunching();
    if (!sorvane::ChooseWindowPlatform()) return 1;
    sorvane::SayWhyThePlatformFails();
    sorvane::FontConfigPreload fonts;
    QApplication application(argc, argv);
    // Ties the window to its desktop entry (its icon and name in the task bar, on Wayland too).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.sorvane.Sorvane"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/window-icon.png")));
    QApplication::setStyle(sorvane::NewWindowStyle());
    // The window speaks Russian, and so do Qt's own dialogs and buttons (Debian: qt6-translations-l10n).
    QTranslator qt_texts;
    if (qt_texts.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qt_texts);
    }
    fonts.Wait();
    sorvane::QtDialogs dialogs;
    sorvane::FormWindow window(dialogs);
    sorvane::AnswerSessionEnd(window);
    window.show();
    return QApplication::exec();
}
