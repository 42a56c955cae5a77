// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardening/standard_descriptors.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace sorvane {

void OpenMissingStandardDescriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // open gives the lowest free number, which is this one. Opened the wrong way round, so that
        // using the stream still fails as it would have closed: nothing printed into the void
        // counts as done.
        const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (opened != fd) std::_Exit(127);  // no /dev/null: nothing we open would be safe
    }
}

void CloseInheritedDescriptors() {
    if (::close_range(STDERR_FILENO + 1, ~0U, 0) == 0) return;
    // Kernels before 5.9: the list of open descriptors, read first and closed after.
    DIR* folder = ::opendir("/proc/self/fd");
    if (folder == nullptr) return;
    std::vector<int> open;
    while (const dirent* entry = ::readdir(folder)) {
        const int fd = std::atoi(entry->d_name);
        if (fd > STDERR_FILENO && fd != ::dirfd(folder)) open.push_back(fd);
    }
    ::closedir(folder);
    for (const int fd : open) ::close(fd);
}

}  // namespace sorvane
