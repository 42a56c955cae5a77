// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace sorvane {

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// UTF-8 to UTF-16; every invalid sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view bytes);

// As Utf16ToUtf8, but a lone surrogate keeps its own code, as three bytes that no UTF-8 check accepts
// (WTF-8): text that was not valid Unicode (a Windows file name, an argument) stays recognisable.
std::string Utf16ToWtf8(std::u16string_view text);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

}  // namespace sorvane
