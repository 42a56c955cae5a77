// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/standard_streams.h"

namespace sorvane {

std::string_view WithoutFinalLineBreak(std::string_view bytes) {
    // CR LF is checked first, since removing only the LF from "ab\r\n" would leave its CR behind.
    if (bytes.ends_with("\r\n")) return bytes.substr(0, bytes.size() - 2);
    if (bytes.ends_with('\n')) return bytes.substr(0, bytes.size() - 1);
    return bytes;
}

}  // namespace sorvane
