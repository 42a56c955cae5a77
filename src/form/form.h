// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "folders/mounted_volumes.h"
#include "form/folder_panel.h"
#include "form/form_face.h"

namespace sorvane {

struct ResolvedMasterKey;
struct WindowSettings;
enum class CodePagePassage;

// The window-mode list's two modes.
inline constexpr std::u16string_view kCollapsed = u"Сжать окно";
inline constexpr std::u16string_view kExpanded = u"Развернуть окно";

// The filter list's entries: descriptions and masks.
inline constexpr std::u16string_view kFileFilter =
    u"Key files (*.key)|*.key|Txt files (*.txt)|*.txt|All files (*.*)|*.*";

// The one window's logic, whatever toolkit draws it: every command is a handler here, reading and
// changing the controls through the face. A face calls a handler through Run, which shows an error
// that escapes it and goes on.
class TForm1 {
public:
    // program_directory: where "sorvane.ini" and the font files are, ending with a separator;
    // drives: the drive list's volume roots.
    TForm1(FormFace& face, std::u16string program_directory, std::vector<std::u16string> drives = MountedVolumeRoots());

    // Runs a handler; an exception that escapes it is shown in the error box, and the program goes on.
    template <typename Handler>
    void Run(Handler&& handler) {
        try {
            handler();
        } catch (const std::exception& error) {
            ShowError(error);
        }
    }

    // Start-up and shutdown.
    // Reads the settings, applies the window state, masks the key boxes and sets the defaults.
    void FormCreate();
    // Clears a key of ours from the clipboard, releases the fonts and writes the settings.
    void FormClose();
    // Applies "sorvane.ini" to the window: place, size, state, folder, master-field choices.
    void ReadParams();
    // Writes the window's settings back into "sorvane.ini", keeping the file's other lines.
    void WriteParams();
    // The desktop saves its session: the settings are written as at close, and the window stays.
    void SessionSave();

    // View handlers.
    // "Скрыть пароль": the key box and the confirmation box in the masking face.
    void RadioButton1Click();
    // "Показать пароль": the key box and the confirmation box in the plain face.
    void RadioButton2Click();
    // Masks or shows the master field as CheckBox1 says.
    void CheckBox1MouseUp();
    // Collapses or expands the window as ComboBox5 says.
    void ComboBox5Change();
    // Gives the folder panel's width to the folder list or to the file list, in turn.
    void Button11Click();

    // Key commands.
    // Reads the selected file's key (decoded under the master field), shows it and copies it.
    void Button1Click();
    // Writes the confirmed key box into the selected file and copies it.
    void Button2Click();
    // Creates the file or folder named in Edit3 (a file holds the confirmed key box).
    void Button6Click();
    // Chooses a master key file for the master field.
    void Button9Click();
    // Saves the master field's key, enciphered, into a chosen master key file.
    void Button10Click();

    // The password generator.
    // Generates a key of SpinEdit1's length from the class boxes' sets into both key boxes.
    void Button4Click();

    // Folder panel commands.
    // Opens the program's own folder.
    void Button3Click();
    // Copies the selected file's name without extension into the key boxes and the clipboard.
    void Button5Click();
    // Copies the open folder's name into the key boxes and the clipboard.
    void Label3Click();
    // Deletes the selected file or the open folder, as ComboBox4 says.
    void Button7Click();
    // Renames the selected file or the open folder to Edit3's name, as ComboBox4 says.
    void Button8Click();

    // The folder panel's own events.
    // A folder list line entered (double click or Enter).
    void DirectoryListBox1Enter(int line);
    // A file list row selected, -1 for none.
    void FileListBox1Select(int row);
    // A drive list item picked: another drive than the one shown opens its root.
    void DriveComboBox1Change(int index);
    // A filter list item picked: the file list shows the files of its mask.
    void FilterComboBox1Change(int index);

    // Opens a folder in the panel; throws IoError naming it when it cannot be entered or read.
    void OpenFolder(const std::filesystem::path& folder);
    const FolderPanel& Panel() const { return panel_; }

private:
    void ShowError(const std::exception& error);
    // Draws the panel's lists; the folder label follows a new folder list.
    void ShowPanel();
    // Shortens the folder's path into the folder label, to the folder list's width.
    void ShowFolderLabel();
    std::u16string SettingsPath() const;
    // The settings as the controls hold them now (the defaults of every value read at start).
    WindowSettings CurrentSettings() const;
    void SetOuterSize(int width, int height);
    // Keeps the master key that a resolution read from a master key file as the master field's hint.
    // Gives false, after telling the user, when keys cannot be read or stored under it.
    bool AcceptMasterKey(const ResolvedMasterKey& master);
    // Whether the key box and the confirmation box agree; tells the user when they do not.
    bool KeysConfirmed();
    // Stores the key box's text into the file under the master field, after the master key's hint
    // is set. Gives false, after telling the user, when the key cannot be stored.
    bool StoreKeyBox(const std::filesystem::path& file, CodePagePassage passage);
    // Puts the text into the key box and the confirmation box.
    void SetKeyBoxes(const std::u16string& text);
    // Whether the open folder may be deleted (or renamed); tells the user why not: the root, the home
    // folder and the volume roots stay.
    bool FolderMayGo(const std::filesystem::path& folder, bool deleting);
    // The file list's selected file; nothing, after telling the user, when no file is selected.
    std::optional<std::filesystem::path> SelectedFile();

    FormFace& face_;
    std::u16string program_directory_;
    FolderPanel panel_;
    std::optional<unsigned> labelled_lines_;  // the folder list reading the label shows
};

}  // namespace sorvane
