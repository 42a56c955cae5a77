// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

namespace sorvane {

// The temporary files of an atomic write are named "." + the target's name + ".sorvane-" + a random
// suffix of this many letters and digits, so that a later write of the same file finds the leftovers
// of one that died.
inline constexpr std::size_t kTemporarySuffixLength = 10;

std::string RandomTemporarySuffix();

// The name every temporary file of a target of this name starts with.
template <typename Char>
std::basic_string<Char> TemporaryPrefix(std::basic_string_view<Char> name) {
    constexpr std::size_t kMaxDerivedNameLength = 200;
    std::basic_string<Char> prefix(1, Char('.'));
    if (name.size() <= kMaxDerivedNameLength) {
        prefix += name;
        prefix.push_back(Char('.'));
    }
    for (const char c : std::string_view("sorvane-")) prefix.push_back(Char(c));
    if (name.size() > kMaxDerivedNameLength) {
        // Too long to extend: a name from the FNV-1a hash of the original.
        std::uint64_t hash = 1469598103934665603ull;
        for (const Char c : name) hash = (hash ^ static_cast<std::make_unsigned_t<Char>>(c)) * 1099511628211ull;
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
        for (const char c : std::string_view(hex)) prefix.push_back(Char(c));
        prefix.push_back(Char('-'));
    }
    return prefix;
}

}  // namespace sorvane
