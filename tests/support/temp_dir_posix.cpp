// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <cstdlib>

#include "support/temp_dir.h"
#include "text/unicode.h"

namespace sorvane::test_support {

TempDir::TempDir() {
    // mkdtemp replaces the trailing XXXXXX in place and creates the folder with access for its
    // owner only, so the buffer then holds the new folder's name.
    std::string pattern = (std::filesystem::temp_directory_path() / "sorvane-test-XXXXXX").string();
    // Without its folder no test can run, so a failure ends the process.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
}

TempDir::~TempDir() {
    // Give back write access that a test took away, so that everything can go.
    std::error_code ignored;
    // Folders need write and search access for their entries to go; links are not followed, and
    // every error is ignored so the destructor cannot throw.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
        if (it->is_directory(ignored) && !it->is_symlink(ignored)) ::chmod(it->path().c_str(), 0700);
    ::chmod(path_.c_str(), 0700);
    std::filesystem::remove_all(path_, ignored);
}

std::u16string TempDir::U16(const std::string& name) const {
    // An empty name gives the folder itself, without the trailing separator that appending an
    // empty name would add.
    return Utf8ToUtf16(name.empty() ? path_.string() : (path_ / name).string());
}

}  // namespace sorvane::test_support
