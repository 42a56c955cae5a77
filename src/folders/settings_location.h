// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sorvane {

// The user's configuration folder: on Linux $XDG_CONFIG_HOME when it is an absolute path, else
// "~/.config" (the home from $HOME, else from the user database); on Windows the roaming application
// data folder (%APPDATA%). Nothing when none is known.
std::optional<std::u16string> UserConfigHome();

// Whether a program in this folder keeps its settings beside itself: on Linux when it does not run
// from an installed tree (a build folder, an unpacked folder); on Windows, where portable use is the
// rule, whenever a file can be made there.
bool SettingsBelongBesideProgram(std::u16string_view program_directory);

// The settings' own folder inside the configuration folder: "sorvane" on Linux, "Sorvane" on Windows.
std::u16string_view SettingsFolderName();

// The settings file "sorvane.ini": beside the program when one lies there already, when the program
// keeps its settings there, or when no configuration folder is known; else in
// "<config home>/<settings folder>/". The one place that decides, for the window and sorvane-cli alike.
std::u16string SettingsFilePath(std::u16string_view program_directory,
                                const std::optional<std::u16string>& config_home = UserConfigHome());

// Creates the missing folders up to the settings file's folder, owner-only, unless the file lies
// beside the program (a program folder that has gone is not made again). Throws IoError naming the
// folder that cannot be made.
void CreateSettingsFolder(std::u16string_view settings_path, std::u16string_view program_directory);

}  // namespace sorvane
