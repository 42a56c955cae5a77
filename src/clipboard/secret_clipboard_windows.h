// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace sorvane {

// What became of putting a key on the clipboard: the clipboard's sequence number once it holds the
// key, or the Win32 error that kept it from taking it.
struct ClipboardPut {
    std::uint32_t sequence = 0;
    unsigned long error = 0;
};

// Replaces the clipboard's content with the text as a secret: besides the text, the formats that
// Windows 10 and later honour keep it out of clipboard history, cloud sync and clipboard monitors.
// Waits a little for another program that holds the clipboard open.
ClipboardPut PutSecretOnClipboard(std::u16string_view text);
// Replaces the clipboard's content with the text (a name, no secret).
ClipboardPut PutTextOnClipboard(std::u16string_view text);

// Empties the clipboard if it has not changed since the sequence number (it still holds our key);
// true when it did.
bool ClearClipboardIfUnchanged(std::uint32_t sequence);

}  // namespace sorvane
