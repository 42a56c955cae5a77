// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include "cli/run_command_line.h"
#include "hardening/process_hardening.h"
#include "text/unicode.h"

// Windows hands the arguments over in UTF-16; the commands read UTF-8, as on Linux. A lone surrogate
// stays invalid, so that the argument is refused as one that is not Unicode.
int wmain(int argc, wchar_t* argv[]) {
    using namespace sorvane;
    HardenProcessOrWarn("sorvane-cli");
    std::vector<std::string> words;
    for (int i = 0; i < argc; ++i) {
        const std::wstring_view word = argv[i];
        words.push_back(Utf16ToWtf8(std::u16string(word.begin(), word.end())));
    }
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return RunCommandLine(argc, pointers.data());
}
