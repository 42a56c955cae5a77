// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace sorvane {

// An environment variable that holds an absolute path ("C:\..." or "\\server\share\..."); nothing
// when it is unset or holds anything else, as the XDG rules treat a relative $XDG_CONFIG_HOME.
std::optional<std::u16string> AbsolutePathFromEnvironment(const wchar_t* name);

}  // namespace sorvane
