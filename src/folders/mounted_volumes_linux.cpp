// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/mounted_volumes.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>

#include "fileio/path_text.h"

namespace sorvane {
namespace {

// mountinfo writes blanks, tabs, line breaks and backslashes in names as \ooo.
std::string Unescaped(std::string_view field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const bool octal = field[i] == '\\' && i + 3 < field.size() &&
                           std::all_of(field.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                       field.begin() + static_cast<std::ptrdiff_t>(i) + 4,
                                       [](char c) { return c >= '0' && c <= '7'; });
        if (octal) {
            text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

bool Inside(std::string_view folder, std::string_view root) {
    return folder == root ||
           (folder.size() > root.size() && folder.substr(0, root.size()) == root && folder[root.size()] == '/');
}

// The kernel's own file systems live under these folders; autofs is left unasked, since asking it
// mounts what it stands for.
bool IsSystemMount(std::string_view mount_point, std::string_view type) {
    for (std::string_view system : {"/dev", "/proc", "/sys", "/var/run", "/var/lock"})
        if (Inside(mount_point, system)) return true;
    return type == "rootfs" || type == "autofs";
}

}  // namespace

std::vector<std::u16string> MountedVolumeRoots() {
    std::vector<std::u16string> roots;
    std::ifstream mounts("/proc/self/mountinfo");
    std::string line;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::vector<std::string> words;
        for (std::string word; fields >> word;) words.push_back(std::move(word));
        const auto separator = std::find(words.begin(), words.end(), "-");
        if (words.size() < 5 || separator == words.end() || words.end() - separator < 3) continue;
        const std::string mount_point = Unescaped(words[4]);
        if (IsSystemMount(mount_point, *(separator + 1))) continue;
        // A volume that cannot be examined, or holds nothing (a pseudo file system), is no drive.
        struct statvfs volume {};
        if (::statvfs(mount_point.c_str(), &volume) != 0 || (volume.f_blocks == 0 && mount_point != "/")) continue;
        roots.push_back(DisplayText(std::filesystem::path(mount_point)));
    }
    // The root is always there, even where the mount table cannot be read.
    if (std::find(roots.begin(), roots.end(), u"/") == roots.end()) roots.push_back(u"/");
    std::sort(roots.begin(), roots.end(), [](const std::u16string& a, const std::u16string& b) {
        if (a == u"/" || b == u"/") return a == u"/" && b != u"/";
        return a < b;
    });
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    return roots;
}

}  // namespace sorvane
