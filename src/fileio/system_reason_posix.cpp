// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/system_reason.h"

#include <locale.h>
#include <string.h>

#include <system_error>

namespace sorvane {

std::string SystemReason(int error_number) {
    const locale_t current = duplocale(LC_GLOBAL_LOCALE);
    // Copies the global locale with only the character type switched to UTF-8, which keeps the
    // language but gives UTF-8 text. On success newlocale takes over current, so only the failure
    // path frees it.
    const locale_t utf8 = current != locale_t{} ? newlocale(LC_CTYPE_MASK, "C.UTF-8", current) : locale_t{};
    if (utf8 == locale_t{}) {
        if (current != locale_t{}) freelocale(current);
        return std::generic_category().message(error_number);
    }
    // The text is copied into the string before the locale it came from is freed.
    std::string reason = strerror_l(error_number, utf8);
    freelocale(utf8);
    return reason;
}

}  // namespace sorvane
