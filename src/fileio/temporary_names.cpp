// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/temporary_names.h"

#include "random/os_entropy.h"

namespace sorvane {

std::string RandomTemporarySuffix() {
    constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char raw[kTemporarySuffixLength];
    FillFromOsEntropy(raw, sizeof raw);
    std::string suffix;
    // Each random byte picks one of the 36 characters by its remainder; byte 200 gives 200 % 36 =
    // 20, which is 'u'.
    for (const unsigned char byte : raw) suffix += kAlphabet[byte % kAlphabet.size()];
    return suffix;
}

}  // namespace sorvane
