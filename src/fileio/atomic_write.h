// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>

namespace sorvane {

// Who may read a written file besides its owner.
enum class FileSharing {
    kGroupKept,  // a replaced file keeps its group's permissions where its group is kept
    kOwnerOnly,  // the owner alone, in a folder that no one else may write (settings: the master key)
};

// Replaces the file's content with bytes so that the old content stays whole until the new one is
// on disk: a temporary file of a fresh random name in the same folder, created exclusively (never
// through a link, owner-only from the start), flushed, then renamed over the target. Temporary files
// of the target left by a writer that died are removed first. A symbolic link stays a link and its
// target is replaced. A file with more than one hard link, or in a folder we may not write, is
// overwritten in place instead. Two writers at once leave one whole content.
//
// Who may read it after: a new file is owner-only. An existing one keeps its extended attributes, and
// its group where allowed (root keeps it, and so does a member of it); its permissions lose those of
// others always, and the group's where the group is not kept. A file owned by another user (root
// aside) is refused, by root too: whoever planted it could read what goes in. So is another user's
// link in a sticky folder that everyone may write, as the kernel's protected_symlinks would.
//
// A read-only target, a folder and anything that is not a regular file (FIFO, socket, device) are
// refused. Throws IoError naming path.
void AtomicWriteFile(const std::filesystem::path& path, std::string_view bytes,
                     FileSharing sharing = FileSharing::kGroupKept);

// The reasons given for a refused owner or folder.
inline constexpr std::string_view kOwnedByAnotherUser = "файл принадлежит другому пользователю";
inline constexpr std::string_view kFolderWritableByOthers = "папку могут изменять другие пользователи";
inline constexpr std::string_view kOpenToOthers = "файл открыт другим пользователям, и его права не изменить";
inline constexpr std::string_view kForeignLinkInSharedFolder = "ссылка другого пользователя в общей папке";

}  // namespace sorvane
