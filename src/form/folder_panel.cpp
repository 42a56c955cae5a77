// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/folder_panel.h"

#include <algorithm>

#include "fileio/io_error.h"
#include "fileio/path_text.h"
#include "folders/home_directory.h"
#include "folders/path_names.h"
#include "folders/working_directory.h"

namespace sorvane {
namespace {

// The root and every folder down to `folder`, each with its own full path; a root shows whole.
std::vector<FolderLine> Ancestors(const std::filesystem::path& folder) {
    std::vector<FolderLine> lines;
    std::filesystem::path path = folder;
    for (;;) {
        // A root such as "/" or "C:\" has no file name, so its whole path is its line's name.
        const std::filesystem::path name = path.has_filename() ? path.filename() : path;
        lines.push_back({path, DisplayText(name), 0, true});
        std::filesystem::path up = path.parent_path();
        // A root's parent is itself ("/" gives "/"), and a single relative name has an empty
        // parent; either one ends the walk.
        if (up.empty() || up == path) break;
        path = std::move(up);
    }
    // The lines are collected from the folder upward, so the reverse puts the root first. Depth is
    // then the position: "/data/keys" gives "/" at 0, "data" at 1 and "keys" at 2.
    std::reverse(lines.begin(), lines.end());
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i].depth = static_cast<int>(i);
    return lines;
}

}  // namespace

std::vector<FileFilter> ParseFilter(std::u16string_view filter) {
    std::vector<std::u16string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t bar = filter.find(u'|', start);
        // The last part, after the last bar or in a text without any bar, runs to the end of the
        // text.
        parts.emplace_back(filter.substr(start, bar == std::u16string_view::npos ? bar : bar - start));
        if (bar == std::u16string_view::npos) break;
        start = bar + 1;
    }
    std::vector<FileFilter> filters;
    // The parts are taken in pairs, and a trailing description without a mask is dropped:
    // "Keys|*.key|All" gives one filter, and an empty text gives none.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) filters.push_back({parts[i], parts[i + 1]});
    return filters;
}

FolderPanel::FolderPanel(std::vector<std::u16string> drives, std::u16string mask)
    : drives_(std::move(drives)), mask_(std::move(mask)) {
    // directory_ is still empty here, so the fallback tries "." twice, then the home folder, then
    // "/".
    SetDirectoryOrFallback(std::filesystem::path("."));
    // Not even the root can be read: the panel stands there, empty, and the window still opens.
    if (directory_.empty()) directory_ = std::filesystem::path("/");
    // This is needed after the root was assigned above without Rebuild, which would otherwise be
    // the only place that sets the drive shown.
    ShowDriveOfDirectory();
}

void FolderPanel::SetDirectory(const std::filesystem::path& folder) {
    if (folder.empty() || SameFolder(folder, directory_)) return;
    // Read it before entering, so that a folder that cannot be listed is refused whole.
    std::vector<FolderEntry> subfolders = ListSubfolders(folder);
    // EnterFolder changes the process's working directory and returns the full path, which becomes
    // the panel's directory.
    const std::filesystem::path entered = EnterFolder(folder);
    try {
        Rebuild(entered, std::move(subfolders));
    } catch (const IoError&) {
        // Its files could not be read: the working directory goes back with the panel.
        if (!directory_.empty()) {
            try {
                // Going back is best effort: its own failure is swallowed, so the first error is
                // the one rethrown.
                EnterFolder(directory_);
            } catch (const IoError&) {
            }
        }
        throw;
    }
}

void FolderPanel::SetDirectoryOrFallback(const std::filesystem::path& folder) {
    if (folder.empty()) return;  // nothing to change
    const std::filesystem::path working = directory_.empty() ? std::filesystem::path(".") : directory_;
    for (const std::filesystem::path& candidate :
         {folder, working, std::filesystem::path(HomeDirectory()), std::filesystem::path("/")}) {
        if (candidate.empty()) continue;  // no home folder known
        try {
            // SetDirectory returns quietly for the folder already shown, so when a candidate fails
            // and the next one is that folder, the loop stops with nothing changed.
            SetDirectory(candidate);
            return;
        } catch (const IoError&) {
        }
    }
}

// The files stay because files_folder_ already equals directory_, so Rebuild reads only the
// subfolders again.
void FolderPanel::Update() { Rebuild(directory_, ListSubfolders(directory_)); }

void FolderPanel::UpdateFiles() {
    // Before any folder has been read, the list stays empty instead of being read from some other
    // place.
    files_ = files_folder_.empty() ? std::vector<FolderEntry>{} : ListFiles(files_folder_, mask_);
    selected_file_ = -1;
    ++files_read_;
}

void FolderPanel::SetMask(std::u16string mask) {
    mask_ = std::move(mask);
    UpdateFiles();
}

void FolderPanel::SelectFile(int row) {
    // Any row below -1 or past the end also selects nothing.
    selected_file_ = row >= 0 && static_cast<std::size_t>(row) < files_.size() ? row : -1;
}

std::filesystem::path FolderPanel::FileName() const {
    if (selected_file_ < 0) return {};
    // The index is in range here, because SelectFile checks it and every replacement of files_
    // resets it to -1.
    return files_folder_ / files_[static_cast<std::size_t>(selected_file_)].name;
}

void FolderPanel::Rebuild(const std::filesystem::path& folder, std::vector<FolderEntry> subfolders) {
    // The file list's own folder keeps its entries and selection.
    const bool other_files = files_folder_ != folder;
    // The files are read before any field is assigned, so an IoError here leaves the panel as it
    // was.
    std::vector<FolderEntry> files = other_files ? ListFiles(folder, mask_) : std::vector<FolderEntry>{};
    std::vector<FolderLine> lines = Ancestors(folder);
    // The ancestors fill the depths 0 to depth-1 and end with the current folder, so its
    // subfolders go one step deeper.
    const int depth = static_cast<int>(lines.size());
    for (FolderEntry& subfolder : subfolders) lines.push_back({folder / subfolder.name, subfolder.shown, depth, false});
    lines_ = std::move(lines);
    current_line_ = depth - 1;
    ++lines_read_;
    // This is worked out before the assignment, so that the drive is looked up again only when the
    // folder really changed.
    const bool moved = folder != directory_;
    directory_ = folder;
    if (other_files) {
        files_folder_ = folder;
        files_ = std::move(files);
        selected_file_ = -1;
        ++files_read_;
    }
    if (moved) ShowDriveOfDirectory();
}

void FolderPanel::ShowDriveOfDirectory() {
    const std::u16string folder = DisplayText(directory_);
    int best = -1;
    // The longest drive that holds the folder wins, so a volume mounted at "/mnt/usb" beats "/"
    // for "/mnt/usb/keys"; because the test is strictly longer, a tie keeps the earlier drive.
    for (std::size_t i = 0; i < drives_.size(); ++i) {
        if (FolderHolds(drives_[i], folder) &&
            (best < 0 || drives_[i].size() > drives_[static_cast<std::size_t>(best)].size()))
            best = static_cast<int>(i);
    }
    drive_shown_ = best;
}

}  // namespace sorvane
