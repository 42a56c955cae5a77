// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wayland-client.h>

#include <functional>
#include <string>
#include <string_view>

// What both ways of owning the Wayland clipboard share: the types offered, the bytes sent for each,
// the event loop, and the proof that another client can paste the key.
namespace sorvane {

// The types offered, the secret mark among them: the key goes out as UTF-8 under each text type.
inline constexpr std::string_view kPasswordManagerHint = "x-kde-passwordManagerHint";
inline constexpr std::string_view kOfferedTypes[] = {
    "text/plain;charset=utf-8", "text/plain", "UTF8_STRING", "TEXT", "STRING", kPasswordManagerHint};

// Sends what a paste of the type asks for into fd and closes it: what the pipe takes at once now,
// the rest from a child process, so that a reader that takes its time never holds up the clipboard.
void SendKey(const std::string& key, std::string_view mime_type, int fd);

// Runs the connection's events until done() holds or the milliseconds pass (-1: no limit); false
// when the time ran out. done() is asked again whenever an event came or other_fd became readable.
// Ends the server when the connection breaks.
bool DispatchUntil(wl_display* display, const std::function<bool()>& done, int milliseconds, int other_fd = -1);

// Pastes the key as any other client would: asks through receive(fd) for the text, lets the
// compositor ask us for it, and reads it back. True when the bytes that came are the key.
bool PastesBack(wl_display* display, const std::string& key, const std::function<void(int fd)>& receive);

}  // namespace sorvane
