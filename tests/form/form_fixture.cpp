// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/form_fixture.h"

#include <algorithm>

#include "folders/path_names.h"

namespace sorvane::test_support {

// The form is destroyed before the working directory is restored, because the folder panel can
// move it while the form is alive. No FormClose runs here, so settings are saved only by an
// explicit Close or by the next Start.
FormTest::~FormTest() {
    form_.reset();
    std::filesystem::current_path(saved_working_directory_);
}

std::u16string FormTest::ProgramDir() const { return program_.U16() + PathSeparator(); }

std::u16string FormTest::DataRoot() const { return data_.path().root_path().u16string(); }

// Close runs first, so an earlier form saves its settings before the new one reads them. Each
// Start makes a new FakeFace, and that replaces the face that any earlier face() reference pointed
// to.
TForm1& FormTest::Start(std::vector<std::u16string> drives) {
    Close();
    if (drives.empty()) drives.push_back(DataRoot());
    face_ = std::make_unique<FakeFace>();
    form_ = std::make_unique<TForm1>(*face_, ProgramDir(), std::move(drives));
    form_->Run([this] { form_->FormCreate(); });
    return *form_;
}

// FormClose runs inside Run, like the window's events. The form is then dropped but the face is
// kept, so a test can still read the messages the close showed.
void FormTest::Close() {
    if (!form_) return;
    form_->Run([this] { form_->FormClose(); });
    form_.reset();
}

TForm1& FormTest::StartInKeys(const std::string& content) {
    std::filesystem::create_directories(Keys());
    WriteBytes(Keys() / "a.key", content);
    TForm1& started = Start();
    started.OpenFolder(Keys());
    return started;
}

// The index passed to the handler is the name's position in the face's file list. If the name is
// missing, ASSERT_NE returns only from this helper.
void FormTest::SelectFile(const std::u16string& name) {
    const auto& files = face_->files;
    const auto found = std::find(files.begin(), files.end(), name);
    ASSERT_NE(found, files.end());
    form_->FileListBox1Select(static_cast<int>(found - files.begin()));
}

std::string FormTest::ReadSettings() const { return ReadBytes(program_ / "sorvane.ini"); }

}  // namespace sorvane::test_support
