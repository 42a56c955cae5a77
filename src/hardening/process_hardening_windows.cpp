// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardening/process_hardening.h"

#include <windows.h>

#include <cstdio>
#include <system_error>

extern "C" HRESULT WINAPI WerSetFlags(DWORD flags);

namespace sorvane {
namespace {

// WER_FAULT_REPORTING_FLAG_NOHEAP: a report leaves the heap, where the keys are, out of its dump.
// Named here, with the call, since MinGW's werapi.h does not compile on its own.
constexpr DWORD kReportWithoutHeap = 1;

// A crash ends the process there and then: Windows Error Reporting, and with it any dump an
// administrator's LocalDumps setting would write, never sees it.
LONG WINAPI EndWithoutReport(EXCEPTION_POINTERS*) {
    ::TerminateProcess(::GetCurrentProcess(), 3);
    return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

void HardenProcess() {
    // Libraries that the system loads later on its own (and ours, by name) come from the system
    // folder alone, never from a planted copy in the program's folder or the working folder.
    ::SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    ::SetErrorMode(::GetErrorMode() | SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    ::SetUnhandledExceptionFilter(&EndWithoutReport);
    if (const HRESULT result = ::WerSetFlags(kReportWithoutHeap); FAILED(result))
        throw std::system_error(static_cast<int>(result), std::system_category(), "error reporting without the heap");
}

void HardenProcessOrWarn(const char* program) {
    try {
        HardenProcess();
    } catch (const std::system_error& error) {
        std::fprintf(stderr, "%s: a crash report may still hold keys (%s)\n", program, error.what());
    }
}

}  // namespace sorvane
