// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/hidden_input.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string_view>

#include "cli/cli_failure.h"
#include "fileio/file_descriptor.h"
#include "fileio/system_reason.h"
#include "text/unicode.h"

namespace sorvane {
namespace {

constexpr int kRestoringSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP};

// What a signal handler needs to give the terminal its echo back, and to take it again.
volatile sig_atomic_t g_terminal_fd = -1;
termios g_saved_settings;
termios g_quiet_settings;
std::string_view g_prompt;

void RestoreAndReraise(int signal_number) {
    if (g_terminal_fd >= 0) ::tcsetattr(g_terminal_fd, TCSAFLUSH, &g_saved_settings);
    std::signal(signal_number, SIG_DFL);
    ::raise(signal_number);
}

// Ctrl+Z: the shell gets its echo back while we are stopped; once resumed (fg), echo goes off again
// before anything more is typed, and the prompt says so.
void StopWithEchoBack(int signal_number) {
    const int saved_errno = errno;
    const int fd = g_terminal_fd;
    ::tcsetattr(fd, TCSAFLUSH, &g_saved_settings);
    std::signal(signal_number, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, signal_number);
    ::sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    ::raise(signal_number);  // stops here until resumed
    std::signal(signal_number, StopWithEchoBack);
    ::tcsetattr(fd, TCSAFLUSH, &g_quiet_settings);  // what was typed before the stop is dropped
    [[maybe_unused]] const ssize_t newline = ::write(fd, "\n", 1);
    [[maybe_unused]] const ssize_t prompt = ::write(fd, g_prompt.data(), g_prompt.size());
    errno = saved_errno;
}

// Echo off while it lives; the previous settings and signal handlers come back after.
class EchoOff {
public:
    EchoOff(int fd, std::string_view prompt) : fd_(fd) {
        if (::tcgetattr(fd, &g_saved_settings) != 0) return;
        g_quiet_settings = g_saved_settings;
        g_quiet_settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        g_quiet_settings.c_lflag |= ECHONL;  // the user still sees the line end
        g_prompt = prompt;
        g_terminal_fd = fd;
        for (std::size_t i = 0; i < std::size(kRestoringSignals); ++i) {
            const int signal_number = kRestoringSignals[i];
            previous_[i] = std::signal(signal_number, signal_number == SIGTSTP ? StopWithEchoBack : RestoreAndReraise);
        }
        active_ = ::tcsetattr(fd, TCSAFLUSH, &g_quiet_settings) == 0;
    }
    ~EchoOff() {
        if (g_terminal_fd < 0) return;
        // A Ctrl+Z in the middle would take echo off again after fg, for the shell.
        sigset_t stop, before;
        sigemptyset(&stop);
        sigaddset(&stop, SIGTSTP);
        ::sigprocmask(SIG_BLOCK, &stop, &before);
        if (active_) ::tcsetattr(fd_, TCSAFLUSH, &g_saved_settings);
        g_terminal_fd = -1;
        for (std::size_t i = 0; i < std::size(kRestoringSignals); ++i) std::signal(kRestoringSignals[i], previous_[i]);
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    int fd_;
    bool active_ = false;
    void (*previous_[std::size(kRestoringSignals)])(int) = {};
};

class Terminal {
public:
    Terminal() : fd_(::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC)) {
        if (!fd_.valid())
            throw CliFailure(ExitCode::kUsage, u"Нет терминала для ввода без эха (" + Utf8ToUtf16(SystemReason(errno)) +
                                                   u"); ключ можно подать на стандартный ввод с --stdin");
    }
    int fd() const { return fd_.get(); }

private:
    FileDescriptor fd_;
};

}  // namespace

std::string ReadHiddenLine(std::u16string_view prompt) {
    const Terminal terminal;
    const std::string shown = Utf16ToUtf8(prompt);
    if (::write(terminal.fd(), shown.data(), shown.size()) < 0) {
        // The prompt is a courtesy; reading still works.
    }
    const EchoOff quiet(terminal.fd(), shown);
    std::string line;
    for (;;) {
        char byte;
        const ssize_t got = ::read(terminal.fd(), &byte, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) throw CliFailure(ExitCode::kRefused, u"Ввод прерван");
        if (byte == '\n') return line;
        line.push_back(byte);
    }
}

}  // namespace sorvane
