// SPDX-License-Identifier: GPL-3.0-or-later
// sorvane-cli-clipboard: holds one key on the clipboard for sorvane-cli (see cli/clipboard_protocol.h).
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <cstdlib>
#include <optional>
#include <string>

#include "cli/clipboard/server_side.h"
#include "clipboard/qt_clipboard.h"

namespace sorvane {
namespace {

// Qt ends the process when its platform cannot start (no X server behind DISPLAY, no compositor):
// say so in our words first. Its other chatter has no reader here.
void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) FailClipboardServer(std::string(kNoDisplay) + message.toStdString());
}

// A clipboard server needs no OpenGL, no desktop theme (GTK's would start GTK), no session
// management, no XInput and no D-Bus (without a session bus, libdbus would fork to autolaunch one):
// each costs start-up time before the clipboard is ours.
void LeanPlatform() {
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    qputenv("QT_QPA_PLATFORMTHEME", "generic");
    qputenv("QT_XCB_NO_XI2", "1");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qunsetenv("SESSION_MANAGER");
}

}  // namespace
}  // namespace sorvane

int main(int argc, char* argv[]) {
    using namespace sorvane;
    const ServerStart start = StartClipboardServer("sorvane-cli-clipboard", argc, argv);
    const std::optional<int>& clear_seconds = start.clear_seconds;
    const QString key = QString::fromStdString(start.key);
    qInstallMessageHandler(OnQtMessage);
    LeanPlatform();
    int qt_argc = 1;
    QGuiApplication application(qt_argc, argv);
    QClipboard* clipboard = QGuiApplication::clipboard();
    SetClipboardSecret(key);
    // X11 and Wayland tell who owns the clipboard. A platform that never claims it (offscreen,
    // minimal) keeps its clipboard inside this process: no other program could paste the key.
    if (!clipboard->ownsClipboard())
        FailClipboardServer("Буфер обмена платформы \"" + QGuiApplication::platformName().toStdString() +
                            "\" недоступен другим программам: пароль не скопирован");
    ReportReady();
    // Another program has taken the clipboard: nothing left to serve.
    QObject::connect(clipboard, &QClipboard::dataChanged, &application, [&] {
        if (!clipboard->ownsClipboard()) QGuiApplication::quit();
    });
    if (clear_seconds) {
        QTimer::singleShot(*clear_seconds * 1000, &application, [&] {
            if (clipboard->ownsClipboard() && clipboard->text() == key) clipboard->clear();
            QGuiApplication::quit();
        });
    }
    return QGuiApplication::exec();
}
