// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/path_text.h"

#include <algorithm>

#include "text/unicode.h"
#include "text/windows1251.h"

namespace sorvane {

std::u16string DisplayText(std::string_view name) {
    // Most names are ASCII: one pass widens them (a listing shows every name of a folder).
    if (std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::u16string(name.begin(), name.end());
    return IsValidUtf8(name) ? Utf8ToUtf16(name) : DecodeWindows1251(name);
}

}  // namespace sorvane
