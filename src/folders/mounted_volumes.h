// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace sorvane {

// The roots of the mounted volumes a user keeps files on, the file system's root first, then in
// text order: the drive list. Kernel and pseudo file systems (under /dev, /proc, /sys, /run's
// lock folders, or without a device) are left out; tmpfs stays. Volumes that cannot be examined
// are left out too.
std::vector<std::u16string> MountedVolumeRoots();

}  // namespace sorvane
