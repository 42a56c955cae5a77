// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace sorvane {

// Who besides the reader may have written a file.
struct FileOwnership {
    bool owned_by_another_user = false;  // its owner is neither the reader nor root
    bool writable_by_others = false;     // others may write it, or its group unless the group is ours alone
};

// The reason given for a file that another program keeps locked for writing.
inline constexpr std::string_view kBusy = "файл занят другой программой";

// Reads a regular file block by block (symbolic links followed), never while one of our writers
// updates it in place. consume gets each block and the
// file's size as the system reports it, and returns false to stop early. accept, when given, sees
// who owns the file that was opened, before anything is read, and returns false to read nothing.
// Throws IoError naming the file when it cannot be opened or read, or is not a regular file.
void ReadFileInBlocks(const std::filesystem::path& path,
                      const std::function<bool(std::string_view block, std::uint64_t file_size)>& consume,
                      const std::function<bool(const FileOwnership&)>& accept = {});

}  // namespace sorvane
