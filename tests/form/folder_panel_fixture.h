// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>

#include "form/form_fixture.h"

namespace sorvane::test_support {

class FolderPanelTest : public FormTest {
protected:
    // A folder with key files, a text file, a file without extension, a hidden file and a subfolder.
    std::filesystem::path MakeKeysFolder() {
        std::filesystem::create_directories(Keys() / "sub");
        for (const char* name : {"b.key", "a.key", "notes.txt", "plain", ".hidden.key"})
            WriteBytes(Keys() / name, "x\r\n");
        return std::filesystem::canonical(Keys());
    }

    // Enters a folder of the folder list by its shown name, as a double click or Enter does.
    void Enter(const std::u16string& name) {
        const auto& lines = face().folder_lines;
        const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::u16string& line) {
            return line.substr(line.find_first_not_of(u' ')) == name;
        });
        ASSERT_NE(found, lines.end());
        form().DirectoryListBox1Enter(static_cast<int>(found - lines.begin()));
    }

    // Runs a handler as a face does: an escaping error goes to the error box.
    void Press(void (TForm1::*handler)()) {
        form().Run([&] { (form().*handler)(); });
    }
};

}  // namespace sorvane::test_support
