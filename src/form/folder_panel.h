// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "folders/folder_listing.h"

namespace sorvane {

// One line of the folder list: an ancestor of the current folder, the current folder itself, or
// one of its subfolders, with its path as the file system has it.
struct FolderLine {
    std::filesystem::path path;
    std::u16string name;
    int depth = 0;      // indentation steps
    bool open = false;  // an ancestor or the current folder
};

// One entry of the filter list: a description and its mask.
struct FileFilter {
    std::u16string description;
    std::u16string mask;
};

// The filter list from a filter text "Description|mask|Description|mask...".
std::vector<FileFilter> ParseFilter(std::u16string_view filter);

// The folder panel's state, whatever draws it: the current folder (the process's working directory)
// with the folder list's lines, the files of that folder under the filter's mask with the selected
// one, and the drive list with the volume shown.
class FolderPanel {
public:
    // Starts in the working directory; when it cannot be read, where SetDirectoryOrFallback leads;
    // when not even the root can be read, at the root with empty lists.
    FolderPanel(std::vector<std::u16string> drives, std::u16string mask);

    const std::filesystem::path& Directory() const { return directory_; }
    // An empty path and the folder already shown are ignored; otherwise moves there. Throws IoError
    // naming the folder when it cannot be entered or read; the panel then stays where it was.
    void SetDirectory(const std::filesystem::path& folder);
    // Sets the folder; one that cannot be entered or read (gone, a stick not plugged in) gives way,
    // silently, to the working folder, then the home folder, then the root.
    void SetDirectoryOrFallback(const std::filesystem::path& folder);
    // Reads the current folder's subfolders again; its files and their selection stay.
    void Update();
    // Reads the files again; afterwards no file is selected.
    void UpdateFiles();
    // A new mask: the files are read again.
    void SetMask(std::u16string mask);
    // Selects the file list's row; -1 or a row out of range selects none.
    void SelectFile(int row);
    // The selected file's full path as the file system has it; empty when none is selected.
    std::filesystem::path FileName() const;

    const std::vector<FolderLine>& Lines() const { return lines_; }
    // Counts the folder list's readings, as FilesReadCount does for the files.
    unsigned LinesReadCount() const { return lines_read_; }
    int CurrentLine() const { return current_line_; }
    const std::vector<FolderEntry>& Files() const { return files_; }
    int SelectedFile() const { return selected_file_; }
    // Counts the file list's readings, so that a face redraws a long list only when it changed.
    unsigned FilesReadCount() const { return files_read_; }
    const std::vector<std::u16string>& Drives() const { return drives_; }
    // The drive list's item that holds the current folder, -1 for none.
    int DriveShown() const { return drive_shown_; }

private:
    // Shows the folder with these subfolders; its files are read first when they are another folder's,
    // so that a failure leaves the panel as it was.
    void Rebuild(const std::filesystem::path& folder, std::vector<FolderEntry> subfolders);
    void ShowDriveOfDirectory();

    std::vector<std::u16string> drives_;
    std::u16string mask_;
    std::filesystem::path directory_;
    std::vector<FolderLine> lines_;
    int current_line_ = -1;
    unsigned lines_read_ = 0;
    std::filesystem::path files_folder_;
    std::vector<FolderEntry> files_;
    int selected_file_ = -1;
    unsigned files_read_ = 0;
    int drive_shown_ = -1;
};

}  // namespace sorvane
