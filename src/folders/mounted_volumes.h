// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace sorvane {

// The roots of the mounted volumes a user keeps files on, the file system's root first, then in
// text order: the drive list. Left out: the kernel's file systems (under /dev, /proc, /sys,
// /var/run, /var/lock), rootfs and autofs, volumes that cannot be examined and volumes of no size.
// Network, FUSE and ZFS volumes stay. The root is always in.
std::vector<std::u16string> MountedVolumeRoots();

}  // namespace sorvane
