// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/clipboard/wayland_key_source.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>

#include "cli/clipboard/server_side.h"
#include "fileio/write_all_posix.h"

namespace sorvane {
namespace {

using Clock = std::chrono::steady_clock;

// Reads what is there without blocking; false once the writer has closed its end.
bool ReadAvailable(int fd, std::string& into) {
    char block[65536];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got > 0) {
            into.append(block, static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        return got < 0;  // EAGAIN: more to come
    }
}

}  // namespace

void SendKey(const std::string& key, std::string_view mime_type, int fd) {
    std::string_view bytes = mime_type == kPasswordManagerHint ? std::string_view("secret") : std::string_view(key);
    // What the pipe takes at once goes now; only a reader that lets it fill gets a child process.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    if (WriteAll(fd, bytes) != EAGAIN) {
        ::close(fd);
        return;
    }
    // Children end on their own and are never waited for.
    static const bool reaped = [] {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ignore.sa_flags = SA_NOCLDWAIT;
        ::sigaction(SIGCHLD, &ignore, nullptr);
        return true;
    }();
    static_cast<void>(reaped);
    const pid_t child = ::fork();
    if (child == 0) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        static_cast<void>(WriteAll(fd, bytes));  // a reader that has gone ends it
        std::_Exit(0);
    }
    ::close(fd);
}

bool DispatchUntil(wl_display* display, const std::function<bool()>& done, int milliseconds, int other_fd) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        if (wl_display_dispatch_pending(display) < 0) FailClipboardServer("Соединение с композитором Wayland прервано");
        if (done()) return true;
        int timeout = -1;
        if (milliseconds >= 0) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return false;
            timeout = static_cast<int>(left);
        }
        while (wl_display_prepare_read(display) != 0) wl_display_dispatch_pending(display);
        wl_display_flush(display);
        pollfd watched[2] = {{wl_display_get_fd(display), POLLIN, 0}, {other_fd, POLLIN, 0}};
        ::poll(watched, other_fd >= 0 ? 2 : 1, timeout);
        if ((watched[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            if (wl_display_read_events(display) < 0) std::_Exit(0);  // the compositor has gone: nothing to serve
        } else {
            wl_display_cancel_read(display);
        }
    }
}

bool PastesBack(wl_display* display, const std::string& key, const std::function<void(int fd)>& receive) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    receive(ends[1]);  // the request holds its own copy once sent
    wl_display_flush(display);
    ::close(ends[1]);
    std::string pasted;
    bool open = true;
    const bool ended = DispatchUntil(
        display,
        [&] {
            open = ReadAvailable(ends[0], pasted);
            return !open;
        },
        5000, ends[0]);
    ::close(ends[0]);
    return ended && pasted == key;
}

}  // namespace sorvane
