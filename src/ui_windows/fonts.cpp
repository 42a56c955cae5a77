// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_windows/fonts.h"

#include <cwchar>

namespace sorvane {
namespace {

// Valid for Win32 calls because wchar_t and char16_t are both 16 bits on Windows; the pointer
// lives only as long as the string.
const wchar_t* Wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

constexpr int kDesignPixelHeight = 11;

}  // namespace

PrivateFontFile::PrivateFontFile(std::u16string path) : path_(std::move(path)) {
    // Registered only when the call reports at least one font added; FR_PRIVATE limits the font to
    // this process.
    registered_ = ::AddFontResourceExW(Wide(path_), FR_PRIVATE, nullptr) > 0;
}

PrivateFontFile::~PrivateFontFile() { Release(); }

void PrivateFontFile::Release() {
    // The flag makes removal happen once, whether Release runs first explicitly and then again
    // from the destructor.
    if (registered_) ::RemoveFontResourceExW(Wide(path_), FR_PRIVATE, nullptr);
    registered_ = false;
}

HFONT CreateWindowFont(const wchar_t* face, UINT dpi) {
    const bool mask = std::wcscmp(face, kMaskFace) == 0;
    // A negative height asks for the character height rather than the cell height; 11 design
    // pixels are 17 pixels at 144 pixels per inch (16.5, rounded by MulDiv).
    return ::CreateFontW(-::MulDiv(kDesignPixelHeight, static_cast<int>(dpi), 96), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                         FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                         mask ? NONANTIALIASED_QUALITY : CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
}

}  // namespace sorvane
