// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace sorvane {

// The longest first line a key file may have, in bytes: a key file holds one key, and a longer line
// is a wrong or hostile file that would only fill the memory.
inline constexpr std::size_t kMaxKeyLineBytes = 16 * 1024 * 1024;

// The first line of a key file, from Windows-1251: up to the first CR or LF or the byte 0x1A that
// ends the file. Reads only as far as the line goes, and no further than kMaxKeyLineBytes: a longer
// line is refused. Throws IoError naming the file.
std::u16string ReadKeyLine(const std::filesystem::path& path);

// Replaces the file's content, atomically, with the text in Windows-1251 and CR LF; a line longer
// than ReadKeyLine reads is refused. Throws IoError naming the file; on failure the old content
// stays whole.
void WriteKeyLine(const std::filesystem::path& path, std::u16string_view text);

}  // namespace sorvane
