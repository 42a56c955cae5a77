// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/path_text.h"

namespace sorvane {

// Windows names are UTF-16 already, lone surrogates and all: nothing to convert either way.
std::filesystem::path PathFromText(std::u16string_view text) {
    return std::filesystem::path(std::wstring(text.begin(), text.end()));
}

std::u16string DisplayText(const std::filesystem::path& path) {
    const std::wstring& native = path.native();
    return std::u16string(native.begin(), native.end());
}

}  // namespace sorvane
