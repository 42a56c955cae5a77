// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <random>
#include <string>

#include "support/temp_dir.h"

namespace sorvane::test_support {

TempDir::TempDir() {
    std::random_device random;
    // Each try draws a random number for the name; create_directory returns false when that folder
    // already exists, so a clash simply moves on to the next try.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate =
            std::filesystem::temp_directory_path() / ("sorvane-test-" + std::to_string(random()));
        std::error_code error;
        if (std::filesystem::create_directory(candidate, error)) {
            path_ = candidate;
            return;
        }
    }
    // After 100 taken names the tests have no folder to run in, so the process ends.
    std::abort();
}

TempDir::~TempDir() {
    // Give back write access that a test took away (read-only files), so that everything can go.
    std::error_code ignored;
    // Owner write is added to every entry so that read-only files do not stop remove_all; each
    // error is ignored so the destructor cannot throw.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

// Going through operator/ reads the name as UTF-8; an empty name gives the folder itself, with no
// trailing separator.
std::u16string TempDir::U16(const std::string& name) const { return (name.empty() ? path_ : *this / name).u16string(); }

}  // namespace sorvane::test_support
