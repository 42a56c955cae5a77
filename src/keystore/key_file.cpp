// SPDX-License-Identifier: GPL-3.0-or-later
#include "keystore/key_file.h"

#include <algorithm>
#include <cstring>

#include "fileio/atomic_write.h"
#include "fileio/file_reading.h"
#include "fileio/io_error.h"
#include "fileio/memory_advice.h"
#include "text/windows1251.h"

namespace sorvane {
namespace {

constexpr std::string_view kLineTooLong = "первая строка длиннее 16 МиБ, это не файл ключа";

// Where the line ends in a block: the first CR, LF or 0x1A (memchr is vectorised; a byte loop is not).
std::size_t LineEnd(std::string_view block) {
    std::size_t end = block.size();
    for (const char stop : {'\n', '\r', '\x1a'}) {
        if (const void* found = std::memchr(block.data(), stop, end))
            end = static_cast<std::size_t>(static_cast<const char*>(found) - block.data());
    }
    return end;
}

}  // namespace

std::u16string ReadKeyLine(const std::filesystem::path& path) {
    std::u16string line;
    std::u16string decoded;
    ReadFileInBlocks(path, [&](std::string_view block, std::uint64_t file_size) {
        const std::size_t end = LineEnd(block);
        if (line.size() + end > kMaxKeyLineBytes) throw IoErrorWithReason(IoAction::kReadFile, path, kLineTooLong);
        if (end == block.size() && line.capacity() < file_size) {
            // A long line: grow once, not by doubling, and never past what may be kept.
            line.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(file_size, kMaxKeyLineBytes)));
            AdviseSequentialFill(line.data(), line.capacity() * sizeof(char16_t));
        }
        decoded.resize(end);
        std::transform(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(end), decoded.begin(),
                       [](char byte) { return DecodeWindows1251Byte(static_cast<unsigned char>(byte)); });
        line += decoded;
        return end == block.size();
    });
    return line;
}

void WriteKeyLine(const std::filesystem::path& path, std::u16string_view text) {
    std::string line = EncodeWindows1251(text);
    // Encoding grows a key several times over: what could not be read back is not written.
    if (line.size() > kMaxKeyLineBytes) throw IoErrorWithReason(IoAction::kWriteFile, path, kLineTooLong);
    AtomicWriteFile(path, line + "\r\n");
}

}  // namespace sorvane
