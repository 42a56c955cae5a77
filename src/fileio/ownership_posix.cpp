// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/ownership_posix.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace sorvane {
namespace {

// Looks up our effective user's entry and then the group's entry, each into its own 16 KiB buffer.
// Any failed lookup, an entry too large for its buffer included, answers false, so
// WritableByOthers then treats a group-writable file as open to others.
bool IsOurPrivateGroup(gid_t group) {
    std::vector<char> buffer(16384);
    passwd user{};
    passwd* found_user = nullptr;
    if (::getpwuid_r(::geteuid(), &user, buffer.data(), buffer.size(), &found_user) != 0 || found_user == nullptr)
        return false;
    if (user.pw_gid != group) return false;
    std::vector<char> group_buffer(16384);
    struct group entry {};
    struct group* found_group = nullptr;
    if (::getgrgid_r(group, &entry, group_buffer.data(), group_buffer.size(), &found_group) != 0 ||
        found_group == nullptr)
        return false;
    if (std::strcmp(entry.gr_name, user.pw_name) != 0) return false;
    // Any listed member other than us disqualifies the group; an empty member list, or one that
    // names only us, passes.
    for (char** member = entry.gr_mem; *member != nullptr; ++member) {
        if (std::strcmp(*member, user.pw_name) != 0) return false;
    }
    return true;
}

}  // namespace

// A file owned by root counts as ours, as does one owned by our effective uid.
bool OwnedByAnotherUser(const struct stat& info) { return info.st_uid != ::geteuid() && info.st_uid != 0; }

bool WritableByOthers(const struct stat& info) {
    if ((info.st_mode & S_IWOTH) != 0) return true;
    return (info.st_mode & S_IWGRP) != 0 && !IsOurPrivateGroup(info.st_gid);
}

}  // namespace sorvane
