// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <tlhelp32.h>

#include <string>
#include <thread>

#include "cli/cli_runner.h"
#include "text/unicode.h"

namespace sorvane::test_support {
namespace {

// How long Run waits for the program to exit once its output pipes have been read to the end.
constexpr DWORD kTimeoutMs = 20000;

// UTF-8, where a three-byte surrogate (WTF-8) gives the lone surrogate: how a test passes an
// argument that is not valid Unicode.
std::wstring Wide(const std::string& wtf8) {
    std::wstring text;
    for (std::size_t i = 0; i < wtf8.size();) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(wtf8[at]); };
        const std::size_t length = byte(i) < 0x80 ? 1 : byte(i) < 0xe0 ? 2 : byte(i) < 0xf0 ? 3 : 4;
        // The lead byte gives the length: under 0x80 one byte, under 0xE0 two, under 0xF0 three,
        // else four. ED followed by A0 to BF encodes U+D800 to U+DFFF; for example, ED A0 80 gives
        // 0xD000 | (0x20 << 6) | 0 = 0xD800. The i + 2 check makes sure both following bytes
        // exist.
        if (length == 3 && i + 2 < wtf8.size() && byte(i) == 0xed && byte(i + 1) >= 0xa0) {
            text += static_cast<wchar_t>(0xd000 | ((byte(i + 1) & 0x3f) << 6) | (byte(i + 2) & 0x3f));
        } else {
            // Any other sequence is converted one character at a time by Utf8ToUtf16.
            const std::u16string part = Utf8ToUtf16(wtf8.substr(i, length));
            text.append(part.begin(), part.end());
        }
        i += length;
    }
    return text;
}

// A command line that CommandLineToArgvW gives back word for word.
std::wstring Quoted(const std::wstring& word) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : word) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

// This process's environment with the changes, as CreateProcessW takes it.
std::wstring EnvironmentBlock(const std::map<std::string, std::optional<std::string>>& changes) {
    std::map<std::wstring, std::wstring> variables;
    wchar_t* block = ::GetEnvironmentStringsW();
    for (const wchar_t* entry = block; *entry != L'\0'; entry += std::wcslen(entry) + 1) {
        const std::wstring text = entry;
        // The search starts at index 1, so a leading '=' stays part of the name.
        const auto equals = text.find(L'=', 1);  // "=C:=C:\..." entries start with one
        if (equals != std::wstring::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    ::FreeEnvironmentStringsW(block);
    for (const auto& [name, value] : changes) {
        if (value)
            variables[Wide(name)] = Wide(*value);
        else
            variables.erase(Wide(name));
    }
    std::wstring result;
    // Each entry ends with its own L'\0', and the extra one added on return ends the block. The
    // std::map keeps the names sorted.
    for (const auto& [name, value] : variables) result += name + L"=" + value + L'\0';
    return result + L'\0';
}

// A pipe whose one end the child inherits.
struct Pipe {
    HANDLE read = nullptr, write = nullptr;
    explicit Pipe(bool child_reads) {
        // Both ends are created inheritable; the parent's end is then made non-inheritable, so the
        // child holds only its own end and the parent's reads can reach end of file.
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        if (!::CreatePipe(&read, &write, &inherit, 0)) std::abort();
        ::SetHandleInformation(child_reads ? write : read, HANDLE_FLAG_INHERIT, 0);
    }
};

// Reads until ReadFile fails, as it does once every write end is closed, or returns 0 bytes, then
// closes the handle.
std::string ReadAll(HANDLE pipe) {
    std::string text;
    char block[4096];
    DWORD got = 0;
    while (::ReadFile(pipe, block, sizeof block, &got, nullptr) && got > 0) text.append(block, got);
    ::CloseHandle(pipe);
    return text;
}

// Wine starts the desktop process the first time a program of the session makes a window, and that
// process inherits the program's standard handles: started by sorvane-cli, it would hold our pipes
// open for ever. Made here first, it holds nothing of the tests.
void StartTheDesktop() {
    // The static is initialised once per process, so the window is made only before the first Run.
    static const bool started = [] {
        const HWND window =
            ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        if (window != nullptr) ::DestroyWindow(window);
        return true;
    }();
    static_cast<void>(started);
}

}  // namespace

void StopProgramsOf(const std::filesystem::path& folder) {
    // Processes that cannot be opened are skipped. 137 is the same code the POSIX side reports for
    // SIGKILL.
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Process32FirstW(snapshot, &entry); more; more = ::Process32NextW(snapshot, &entry)) {
        const HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE | SYNCHRONIZE, FALSE,
                                             entry.th32ProcessID);
        if (process == nullptr) continue;
        wchar_t image[MAX_PATH * 2];
        // On input this is the buffer's size in characters; on output it is the name's length.
        DWORD length = static_cast<DWORD>(std::size(image));
        if (::QueryFullProcessImageNameW(process, 0, image, &length) &&
            std::filesystem::path(std::wstring(image, length)).parent_path() == folder) {
            ::TerminateProcess(process, 137);
            ::WaitForSingleObject(process, 2000);
        }
        ::CloseHandle(process);
    }
    ::CloseHandle(snapshot);
}

CliResult CliTest::Run(const CliRun& run) {
    StartTheDesktop();
    Pipe in(true), out(false), err(false);
    HANDLE output = out.write;
    if (run.output_file) {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        // The file is inheritable and replaced if it exists. out.write is still closed below, so
        // out.read reaches end of file at once.
        output = ::CreateFileW(Wide(*run.output_file).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                               0, nullptr);
    }
    // The quoted program path comes first, as argv[0], followed by each argument quoted on its
    // own.
    std::wstring command = Quoted(ProgramPath().native());
    for (const std::string& word : run.arguments) command += L" " + Quoted(Wide(word));
    std::wstring environment = EnvironmentBlock(run.env);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in.read;
    startup.hStdOutput = output;
    startup.hStdError = err.write;
    PROCESS_INFORMATION process{};
    // No console: as a program started from a service or a scheduled task, there is nothing to type on.
    if (!::CreateProcessW(ProgramPath().c_str(), command.data(), nullptr, nullptr, TRUE,
                          DETACHED_PROCESS | CREATE_UNICODE_ENVIRONMENT, environment.data(), dir_.path().c_str(),
                          &startup, &process))
        std::abort();
    ::CloseHandle(process.hThread);
    ::CloseHandle(in.read);
    ::CloseHandle(out.write);
    ::CloseHandle(err.write);
    // The child holds its own inherited copy, so the parent's copy of the file handle can go.
    if (run.output_file) ::CloseHandle(output);
    CliResult result;
    // Input, standard error and standard output are each handled on a thread of their own, so none
    // of the pipes fills while another is being waited on. Closing in.write gives the program end
    // of file.
    std::thread feeder([&] {
        DWORD written = 0;
        if (!run.input.empty())
            ::WriteFile(in.write, run.input.data(), static_cast<DWORD>(run.input.size()), &written, nullptr);
        ::CloseHandle(in.write);
    });
    std::thread error_reader([&] { result.err = ReadAll(err.read); });
    // Returns only once every write end of standard output is closed, including those of programs
    // the child started.
    result.out = ReadAll(out.read);
    error_reader.join();
    feeder.join();
    // The 20-second limit starts only after both pipes have been drained. A program still running
    // then is ended with 137.
    if (::WaitForSingleObject(process.hProcess, kTimeoutMs) != WAIT_OBJECT_0) {
        ADD_FAILURE() << "the program did not finish in time";
        ::TerminateProcess(process.hProcess, 137);
    }
    DWORD code = 0;
    ::GetExitCodeProcess(process.hProcess, &code);
    ::CloseHandle(process.hProcess);
    // The DWORD exit code is reinterpreted as an int.
    result.exit_code = static_cast<int>(code);
    return result;
}

}  // namespace sorvane::test_support
