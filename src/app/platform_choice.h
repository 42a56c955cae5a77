// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sorvane {

// Before the application exists: in a Wayland session without an X server (no XWayland) Qt would
// try its X11 platform and abort, and without Qt's Wayland plugin (Debian: qt6-wayland) it would
// abort with "Reinstalling the application may fix this problem". Chooses Wayland there, or says
// plainly on standard error what is missing; false when the window cannot start.
bool ChooseWindowPlatform();

// Qt ends the program when its platform cannot start (no compositor or X server behind the
// variables): says so in the program's words first, and ends it with status 1 rather than a crash.
void SayWhyThePlatformFails();

}  // namespace sorvane
