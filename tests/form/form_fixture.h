// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "form/fake_face.h"
#include "form/form.h"
#include "support/temp_dir.h"

namespace sorvane::test_support {

// A temporary program folder and a data folder, and a form on a fake face started on them (as the
// window starts: FormCreate after the controls). The working directory is put back at the end,
// since the folder panel moves it.
class FormTest : public ::testing::Test {
protected:
    ~FormTest() override;

    // Starts a form (closing any earlier one first, which saves settings); the drive list holds the
    // data folder's root unless given.
    TForm1& Start(std::vector<std::u16string> drives = {});
    // Closes it as the window's close does: FormClose.
    void Close();
    // Starts a form standing in the data folder's "keys", which holds "a.key" with the given bytes.
    TForm1& StartInKeys(const std::string& content = "old\r\n");
    // Selects a file of the file list by its name.
    void SelectFile(const std::u16string& name);

    void WriteSettings(const std::string& content) const { WriteBytes(program_ / "sorvane.ini", content); }
    std::string ReadSettings() const;
    std::u16string ProgramDir() const;
    // The root of the data folder's volume: "/" on Linux, its drive ("C:\\") on Windows.
    std::u16string DataRoot() const;
    std::filesystem::path Keys() const { return data_ / "keys"; }

    TForm1& form() { return *form_; }
    FakeFace& face() { return *face_; }

    TempDir program_;
    TempDir data_;

private:
    std::filesystem::path saved_working_directory_ = std::filesystem::current_path();
    std::unique_ptr<FakeFace> face_;
    std::unique_ptr<TForm1> form_;
};

}  // namespace sorvane::test_support
