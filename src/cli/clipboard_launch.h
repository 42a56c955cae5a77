// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace sorvane {

// Starts a clipboard server (sorvane-cli-wayland-clipboard on Wayland, sorvane-cli-x11-clipboard on
// plain X11, sorvane-cli-clipboard for another Qt platform named) with the key and returns as soon
// as another program could paste it; the server lives on in the background until another program takes the
// clipboard or clear_seconds pass. Throws CliFailure: kIo when there is no display or the server
// cannot start, or the server's own code when it fails (it has told why on standard error).
void PutOnClipboard(std::string_view key, std::optional<int> clear_seconds);

}  // namespace sorvane
