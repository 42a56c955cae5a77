// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/stat.h>

// Who besides us may change a file or folder, for the POSIX file layer.
namespace sorvane {

// Its owner is neither us nor root.
bool OwnedByAnotherUser(const struct stat& info);

// Others may write it, or its group may and that group is not our own private group (a group of our
// name that is our primary group and has no other members, as user-private-group systems give every
// user; their umask 002 makes every new folder group-writable).
bool WritableByOthers(const struct stat& info);

}  // namespace sorvane
