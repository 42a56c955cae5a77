// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

// The keys that the crash tests' writers write, and what a killed writer may leave.
namespace sorvane::test_support {

// Key number n: long enough that a write takes a while, so that kills land inside writes.
inline std::string KeyNumber(int n) { return "key-" + std::to_string(n) + "-" + std::string(32 * 1024, 'x'); }

inline std::u16string Wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// Whether the file holds exactly one whole key line, of any number.
inline bool HoldsAWholeKey(const std::string& content) {
    if (content.size() < 7 || content.compare(0, 4, "key-") != 0) return false;
    const std::size_t dash = content.find('-', 4);
    if (dash == std::string::npos) return false;
    const int n = std::stoi(content.substr(4, dash - 4));
    return content == KeyNumber(n) + "\r\n";
}

// Whether an entry is a temporary file that a killed writer of k.key may leave.
inline bool IsTemporaryOfTheKey(const std::filesystem::path& entry) {
    return entry.filename().string().rfind(".k.key.sorvane-", 0) == 0;
}

}  // namespace sorvane::test_support
