// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/session_end.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <vector>

#include "ui/main_window.h"

namespace sorvane {
namespace {

// The signals that end a session; each one not already ignored gets the waking handler below.
constexpr int kSessionSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The socket's write end, global because a signal handler gets no context but the signal number;
// -1 until the pair is made.
int g_wake_fd = -1;

// Only write is called, which may be used inside a signal handler; errno is saved and restored so
// the interrupted code sees its own value. The end is non-blocking, so with a full buffer the
// write fails rather than hangs, and the bytes already waiting still wake the loop.
void WakeTheEventLoop(int) {
    const int saved_errno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_wake_fd, &byte, 1);
    errno = saved_errno;
}

}  // namespace

void AnswerSessionEnd(FormWindow& window) {
    // The desktop's session save writes the settings, and the window stays.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager&) { window.SaveSettingsUnattended(); });

    int ends[2];
    // On failure no handler is installed and the signals keep their inherited behaviour; only the
    // commit-data connection above stays. SOCK_CLOEXEC keeps both ends out of started programs.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0) return;
    g_wake_fd = ends[1];
    std::vector<int> caught;
    struct sigaction action {};
    action.sa_handler = WakeTheEventLoop;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls interrupted by the signal resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal_number : kSessionSignals) {
        struct sigaction inherited {};
        ::sigaction(signal_number, nullptr, &inherited);
        if (inherited.sa_handler == SIG_IGN) continue;  // nohup and the like: ignored it stays
        ::sigaction(signal_number, &action, nullptr);
        // Only the signals given the handler are recorded, so only those are set back to default
        // later.
        caught.push_back(signal_number);
    }
    // Owned by the window and watching the read end; its handler runs in the event loop, where
    // closing the window may be done.
    auto* notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window, fd = ends[0], caught] {
        char drained[16];
        // Reads until the non-blocking end is empty (read returns -1) or closed (0), so bytes from
        // several signals cause a single close and the notifier does not fire again for them.
        while (::read(fd, drained, sizeof drained) > 0) {
        }
        // Should the close wait on something, a second signal ends the program.
        for (const int signal_number : caught) ::signal(signal_number, SIG_DFL);
        window.CloseUnattended();
    });
}

}  // namespace sorvane
