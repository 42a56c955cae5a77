// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/temp_dir.h"

#include <fstream>
#include <iterator>

namespace sorvane::test_support {

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    // Binary mode keeps "\n" from becoming CRLF on Windows. An existing file is truncated first.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Reads the whole file, bytes as they are. A file that cannot be opened gives the empty
    // string.
    return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace sorvane::test_support
