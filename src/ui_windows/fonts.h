// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string>

namespace sorvane {

// The two faces of the window: "Pass" masks, "Tahoma" shows.
inline constexpr wchar_t kMaskFace[] = L"Pass";
inline constexpr wchar_t kPlainFace[] = L"Tahoma";

// A font file registered for this process alone while the object lives (results not examined:
// without the file, a box in its face is drawn in whatever face the system substitutes).
class PrivateFontFile {
public:
    explicit PrivateFontFile(std::u16string path);
    ~PrivateFontFile();
    PrivateFontFile(const PrivateFontFile&) = delete;
    PrivateFontFile& operator=(const PrivateFontFile&) = delete;
    void Release();

private:
    std::u16string path_;
    bool registered_ = false;
};

// The window's font in a face, 8 points (11 pixels at 96 pixels per inch) at the screen's density.
// The masking face is drawn without anti-aliasing, so that no shade tells one mask from another.
HFONT CreateWindowFont(const wchar_t* face, UINT dpi);

}  // namespace sorvane
