// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/path_text.h"

#include "text/unicode.h"

namespace sorvane {

// The UTF-16 text becomes UTF-8 bytes, which are used unchanged as the native name.
std::filesystem::path PathFromText(std::u16string_view text) { return std::filesystem::path(Utf16ToUtf8(text)); }

// The native bytes are shown as for a listed name: ASCII or UTF-8 as it is, anything else as
// Windows-1251.
std::u16string DisplayText(const std::filesystem::path& path) { return DisplayText(std::string_view(path.native())); }

}  // namespace sorvane
