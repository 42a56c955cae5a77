// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/windows_environment.h"

#include <windows.h>

namespace sorvane {

// The first call gives the size the value needs, including its terminating null; 0 means the
// variable is unset (or empty).
std::optional<std::u16string> AbsolutePathFromEnvironment(const wchar_t* name) {
    const DWORD size = ::GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0) return std::nullopt;
    std::wstring value(size, L'\0');
    const DWORD length = ::GetEnvironmentVariableW(name, value.data(), size);
    // A length of at least the size means the value grew between the two calls; it is refused
    // rather than read again.
    if (length == 0 || length >= size) return std::nullopt;
    value.resize(length);
    // Only "C:\..." or "C:/..." and "\\..." shares pass; "C:foo" and "\foo" depend on the current
    // drive or folder and are refused.
    const bool drive = value.size() >= 3 && value[1] == L':' && (value[2] == L'\\' || value[2] == L'/');
    const bool share = value.starts_with(L"\\\\");
    if (!drive && !share) return std::nullopt;
    return std::u16string(value.begin(), value.end());
}

}  // namespace sorvane
