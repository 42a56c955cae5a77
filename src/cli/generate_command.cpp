// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_failure.h"
#include "cli/commands.h"
#include "cli/standard_streams.h"
#include "generator/password_generator.h"
#include "text/unicode.h"

namespace sorvane {

// Builds the character pool from the chosen classes, then prints one password of the chosen length
// to standard output, ending with a line break.
void RunGenerate(const CliArguments& arguments) {
    const std::string pool = BuildPool(arguments.classes);
    // An empty pool, such as from --classes none, is refused before anything is generated.
    if (pool.empty()) throw CliFailure(ExitCode::kRefused, std::u16string(kNoCharactersMessage));
    WriteStandardOutput(Utf16ToUtf8(GeneratePassword(pool, arguments.length)) + "\n");
}

}  // namespace sorvane
