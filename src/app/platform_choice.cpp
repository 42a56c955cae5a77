// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform_choice.h"

#include <QDir>
#include <QLibraryInfo>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace sorvane {
namespace {

// The handler installed before OnQtMessage; SayWhyThePlatformFails fills it, and every message but
// a fatal one is passed on to it.
QtMessageHandler g_qt_handler = nullptr;

// Qt's own words end with "Reinstalling the application may fix this problem", which it would not.
void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) return g_qt_handler(type, context, message);
    std::fprintf(stderr,
                 "sorvane: окно не может открыться: не удалось подключиться к дисплею (WAYLAND_DISPLAY \"%s\", "
                 "DISPLAY \"%s\", QT_QPA_PLATFORM \"%s\")\n",
                 qgetenv("WAYLAND_DISPLAY").constData(), qgetenv("DISPLAY").constData(),
                 qgetenv("QT_QPA_PLATFORM").constData());
    // _Exit ends the process at once with status 1, so control never goes back to Qt's fatal
    // handling, which would abort.
    std::_Exit(1);
}

bool Set(const char* variable) { return !qEnvironmentVariableIsEmpty(variable); }

bool WaylandPluginInstalled() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    // Any file in Qt's platforms plugin folder whose name starts with libqwayland- counts as the
    // plugin.
    return !platforms.entryList({QStringLiteral("libqwayland-*")}, QDir::Files).isEmpty();
}

}  // namespace

void SayWhyThePlatformFails() { g_qt_handler = qInstallMessageHandler(OnQtMessage); }

bool ChooseWindowPlatform() {
    const QByteArray named = qgetenv("QT_QPA_PLATFORM");
    const bool wayland_only = Set("WAYLAND_DISPLAY") && !Set("DISPLAY");
    const bool wayland_named = named.startsWith("wayland");
    // Example: WAYLAND_DISPLAY set with DISPLAY and QT_QPA_PLATFORM empty goes on to the plugin
    // check; with DISPLAY also set, or QT_QPA_PLATFORM=xcb, Qt is left to choose.
    if (!(wayland_named || (named.isEmpty() && wayland_only))) return true;
    if (WaylandPluginInstalled()) {
        // Only an empty variable is filled, so a named variant such as wayland-egl stays as given.
        if (named.isEmpty()) qputenv("QT_QPA_PLATFORM", "wayland");
        return true;
    }
    std::fputs(
        "sorvane: окно не может открыться в сеансе Wayland: нет модуля Qt для Wayland (пакет qt6-wayland) "
        "и нет X-сервера (XWayland)\n",
        stderr);
    return false;
}

}  // namespace sorvane
