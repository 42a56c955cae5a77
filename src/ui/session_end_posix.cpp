// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/session_end.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <csignal>

namespace sorvane {
namespace {

constexpr int kSessionSignals[] = {SIGTERM, SIGHUP, SIGINT};

int g_wake_fd = -1;

void WakeTheEventLoop(int) {
    const int saved_errno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_wake_fd, &byte, 1);
    errno = saved_errno;
}

}  // namespace

void CloseOnSessionSignals(QWidget* window) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0) return;
    g_wake_fd = ends[1];
    auto* notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window, fd = ends[0]] {
        char drained[16];
        while (::read(fd, drained, sizeof drained) > 0) {
        }
        window->close();
    });
    struct sigaction action {};
    action.sa_handler = WakeTheEventLoop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal_number : kSessionSignals) ::sigaction(signal_number, &action, nullptr);
    // The desktop's own session end (XSMP's save-yourself) asks the same; Qt 6 no longer closes
    // windows there by itself.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, window,
                     [window](QSessionManager&) { window->close(); });
}

}  // namespace sorvane
