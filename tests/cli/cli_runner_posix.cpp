// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_runner_posix.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

// This process's own variables, from which Environment builds the child's.
extern char** environ;

namespace sorvane::test_support {
namespace {

// Exchange::Run reports a failure and stops waiting once 20 seconds pass before both output pipes
// are closed.
constexpr int kTimeoutMs = 20000;

// A /proc file of a process that may end while it is read: what could be read, or nothing.
std::string ReadProcessFile(const std::string& path) {
    // Blocks are read until read returns 0 or an error, so a process that ends mid-read yields
    // what was read so far. A file that cannot be opened yields "".
    std::string content;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return content;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) content.append(buffer, static_cast<std::size_t>(got));
    ::close(fd);
    return content;
}

// Each variable is split at its first '='. A change with a value sets the variable, nullopt erases
// it, and erasing a name that is absent does nothing. Through std::map the result comes out sorted
// by name, one "NAME=value" each.
std::vector<std::string> Environment(const std::map<std::string, std::optional<std::string>>& changes) {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const auto equals = text.find('=');
        if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    for (const auto& [name, value] : changes) {
        if (value)
            variables[name] = *value;
        else
            variables.erase(name);
    }
    std::vector<std::string> result;
    for (const auto& [name, value] : variables) result.push_back(name + "=" + value);
    return result;
}

// The pointers point into the strings' own buffers, so words must stay alive and unchanged until
// execve. The final nullptr ends the list, as execve requires.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

// This follows the shells' rule: a child killed by SIGKILL (9) gives 128 + 9 = 137. Any other
// status gives -1.
int ExitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// Feeds input and collects the outputs with poll, so that no pipe fills while we wait on another.
// On the terminal, each typed line waits for its prompt (a line typed before it would be discarded).
struct Exchange {
    // -1 marks a descriptor that is unused or already closed; Close sets it, and the poll loop
    // leaves it out.
    int in = -1, out = -1, err = -1, terminal = -1;
    std::string input;
    std::vector<std::string> typed;
    std::string* terminal_output = nullptr;
    // Called once, just before the first line is typed, while the program waits at its first
    // prompt.
    std::function<void()> at_first_prompt;

    void Run(CliResult& result) {
        std::string shown;
        std::size_t next_line = 0, prompts_answered = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
        // With no input, the program's standard input is closed at once, so it reads end of file
        // instead of waiting.
        if (input.empty() && in >= 0) CloseIn();
        // The loop ends only when both output pipes report end of file; an open terminal or input
        // pipe does not keep it running.
        while (out >= 0 || err >= 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the program did not finish in time";
                break;
            }
            std::vector<pollfd> fds;
            for (int fd : {in, out, err, terminal})
                if (fd >= 0) fds.push_back({fd, static_cast<short>(fd == in ? POLLOUT : POLLIN), 0});
            // The 100 ms timeout lets the deadline be checked even when nothing happens; a failed
            // poll, such as one cut short by a signal, is simply retried.
            if (::poll(fds.data(), fds.size(), 100) < 0) continue;
            for (const pollfd& p : fds) {
                if (p.revents == 0) continue;
                if (p.fd == in) {
                    // The pipe may accept only part of the input; the rest waits for the next
                    // round. With SIGPIPE ignored, writing after the program closed its end fails,
                    // and the input is then closed.
                    const ssize_t written = ::write(in, input.data(), input.size());
                    if (written > 0) input.erase(0, static_cast<std::size_t>(written));
                    if (written <= 0 || input.empty()) CloseIn();
                    continue;
                }
                char block[4096];
                const ssize_t got = ::read(p.fd, block, sizeof block);
                // End of file or an error closes that descriptor, so poll no longer watches it.
                if (got <= 0) {
                    if (p.fd == out) Close(out);
                    if (p.fd == err) Close(err);
                    if (p.fd == terminal) Close(terminal);
                    continue;
                }
                if (p.fd == out) result.out.append(block, static_cast<std::size_t>(got));
                if (p.fd == err) result.err.append(block, static_cast<std::size_t>(got));
                if (p.fd == terminal) shown.append(block, static_cast<std::size_t>(got));
            }
            // A prompt ends with ": "; answer each one once, after echo is off.
            std::size_t prompts = 0;
            // Every ": " in everything shown so far is counted, answered prompts included; for
            // example, "Master: " followed by "Again: " counts 2.
            for (std::size_t at = shown.find(": "); at != std::string::npos; at = shown.find(": ", at + 2)) ++prompts;
            // A line is typed only when a new prompt has appeared since the last line and lines
            // remain; prompts beyond the typed lines go unanswered.
            if (terminal >= 0 && prompts > prompts_answered && next_line < typed.size()) {
                if (prompts_answered == 0 && at_first_prompt) at_first_prompt();
                std::this_thread::sleep_for(std::chrono::milliseconds(50));  // echo is switched off after the prompt
                // A control character (Ctrl+Z) is a key of its own, not a line.
                const std::string& entry = typed[next_line++];
                // For example, "\x1a" (Ctrl+Z) is written alone, while "secret" is written as
                // "secret\n".
                const bool control = entry.size() == 1 && static_cast<unsigned char>(entry[0]) < 0x20;
                const std::string line = control ? entry : entry + "\n";
                if (::write(terminal, line.data(), line.size()) < 0) ADD_FAILURE() << "cannot type";
                // This takes the count rather than adding one, so two prompts that arrive in one
                // read are answered with a single line.
                prompts_answered = prompts;
            }
        }
        // The input is closed here as well, for when the deadline ended the loop, and the
        // terminal's text is handed to the caller.
        CloseIn();
        Close(terminal);
        if (terminal_output) *terminal_output = shown;
    }
    void CloseIn() { Close(in); }
    static void Close(int& fd) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
};

}  // namespace

std::optional<std::string> RunShellCommand(const std::string& command, const std::string& input) {
    // popen works in one direction only: with input, the command's output is not read, and the
    // result is "".
    FILE* pipe = ::popen(command.c_str(), input.empty() ? "r" : "w");
    std::string output;
    if (!input.empty()) {
        std::fwrite(input.data(), 1, input.size(), pipe);
    } else {
        char block[4096];
        while (const std::size_t got = std::fread(block, 1, sizeof block, pipe)) output.append(block, got);
    }
    // pclose gives the command's wait status, so only a normal exit with status 0 counts as
    // success.
    return ::pclose(pipe) == 0 ? std::optional<std::string>(output) : std::nullopt;
}

void StopProgramsOf(const std::filesystem::path& folder) {
    // SIGKILL cannot be caught or ignored. After it, up to 2 seconds are spent waiting for the
    // servers to leave /proc, and zombies count as gone.
    for (const pid_t server : RunningServersOf(folder)) ::kill(server, SIGKILL);
    ServersOfEnd(folder, 2000);
}

CliResult CliTest::Run(const CliRun& run) {
    int in[2], out[2], err[2];
    // All ends are close-on-exec. The dup2 copies onto 0, 1 and 2 do not carry that flag, so only
    // those copies reach the program after execve.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) std::abort();
    std::vector<std::string> words{Path("bin/sorvane-cli")};
    words.insert(words.end(), run.arguments.begin(), run.arguments.end());
    std::vector<std::string> variables = Environment(run.env);
    // words and variables stay alive through fork and execve, because argv and envp point into
    // them.
    const std::vector<char*> argv = Pointers(words), envp = Pointers(variables);
    const std::string folder = dir_.path().string();
    const pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        ::dup2(in[0], 0);
        // With an output file, the output pipe's write end is never duplicated; execve closes it,
        // and the parent reads end of file from it at once.
        if (run.output_file) {
            const int file = ::open(run.output_file->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(file, 1);
        } else {
            ::dup2(out[1], 1);
        }
        ::dup2(err[1], 2);
        // As in shells, 126 means the program could not be started in the folder and 127 that
        // execve failed; ExitCodeOf passes both on unchanged.
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        // These are closed after the dup2 calls, so the program starts with those standard
        // descriptors missing.
        for (const int stream : run.closed_streams) ::close(stream);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    CliResult result;
    Exchange exchange;
    // The parent has closed its copies of the child's ends, so each pipe reaches end of file once
    // the program and its heirs close theirs.
    exchange.in = in[1];
    exchange.out = out[0];
    exchange.err = err[0];
    exchange.input = run.input;
    ::signal(SIGPIPE, SIG_IGN);
    // With SIGPIPE ignored, a write to input the program has closed fails instead of ending the
    // test process.
    exchange.Run(result);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child is waited for only after both of its output pipes are closed.
    result.exit_code = ExitCodeOf(status);
    return result;
}

CliResult PosixCliTest::RunOnTerminal(std::vector<std::string> arguments, const std::vector<std::string>& typed,
                                      std::string* terminal_output, std::string* limits, std::string input) {
    int master = -1, slave = -1;
    // The pseudo-terminal only becomes the controlling terminal; standard input and output remain
    // pipes, as in Run.
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) std::abort();
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave, F_SETFD, FD_CLOEXEC);
    int in[2], out[2], err[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) std::abort();
    std::vector<std::string> words{Path("bin/sorvane-cli")};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // No changes: the program gets this process's own environment.
    std::vector<std::string> variables = Environment({});
    const std::vector<char*> argv = Pointers(words), envp = Pointers(variables);
    const std::string folder = dir_.path().string();
    const pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        ::ioctl(slave, TIOCSCTTY, 0);  // the pseudo-terminal is /dev/tty; the streams stay pipes
        ::fcntl(slave, F_SETFD, 0);    // kept open, or the terminal reads as hung up before the prompt
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(slave);
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    CliResult result;
    Exchange exchange;
    exchange.in = in[1];
    exchange.out = out[0];
    exchange.err = err[0];
    // The master end is polled for prompt text, and the typed lines are written to it.
    exchange.terminal = master;
    exchange.input = std::move(input);
    exchange.typed = typed;
    exchange.terminal_output = terminal_output;
    // The lambda captures child and limits by reference. It runs only inside exchange.Run, while
    // both still exist, and reads the program's limits before anything is typed.
    if (limits) exchange.at_first_prompt = [&] { *limits = ReadBytes("/proc/" + std::to_string(child) + "/limits"); };
    ::signal(SIGPIPE, SIG_IGN);
    exchange.Run(result);
    int status = 0;
    ::waitpid(child, &status, 0);
    result.exit_code = ExitCodeOf(status);
    return result;
}

std::vector<pid_t> RunningServersOf(const std::filesystem::path& folder) {
    // These names carry no suffix and are compared with argv[0] as a whole path.
    const std::string qt_server = (folder / "sorvane-cli-clipboard").string();
    const std::string x11_server = (folder / "sorvane-cli-x11-clipboard").string();
    const std::string wayland_server = (folder / "sorvane-cli-wayland-clipboard").string();
    std::vector<pid_t> found;
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr) return found;
    while (const dirent* entry = ::readdir(proc)) {
        // atoi gives 0 for entries that are not numbers, such as "self", so they are skipped.
        const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
        if (pid <= 0) continue;
        // The command line, not /proc/PID/exe: the server is not dumpable, and only root could read its exe.
        const std::string proc_folder = std::string("/proc/") + entry->d_name;
        // cmdline separates its arguments with NUL bytes; c_str() cuts the string at the first
        // one, which leaves only argv[0].
        const std::string program = ReadProcessFile(proc_folder + "/cmdline").c_str();
        if (program != qt_server && program != x11_server && program != wayland_server) continue;
        const std::string stat = ReadProcessFile(proc_folder + "/stat");
        // The process name appears in parentheses and may itself contain ") ", so the state letter
        // is found after the last one.
        const auto state = stat.rfind(") ");
        if (state != std::string::npos && stat.compare(state + 2, 1, "Z") == 0) continue;  // ended, not yet reaped
        found.push_back(pid);
    }
    ::closedir(proc);
    return found;
}

bool ServersOfEnd(const std::filesystem::path& folder, int milliseconds) {
    // Checks every 20 ms; for example, 2000 allows up to 100 checks, plus the final one below.
    for (int waited = 0; waited < milliseconds; waited += 20) {
        if (RunningServersOf(folder).empty()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // One last check after the final sleep, so a server that ended during it still counts.
    return RunningServersOf(folder).empty();
}

}  // namespace sorvane::test_support
