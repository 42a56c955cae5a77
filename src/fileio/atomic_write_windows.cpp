// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/atomic_write.h"

#include <windows.h>

#include <aclapi.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fileio/device_names_windows.h"
#include "fileio/file_handle_windows.h"
#include "fileio/io_error.h"
#include "fileio/long_paths_windows.h"
#include "fileio/ownership_windows.h"
#include "fileio/syscalls_windows.h"
#include "fileio/temporary_names.h"
#include "fileio/win32_error_windows.h"

namespace sorvane {
namespace {

constexpr int kMaxNameAttempts = 100;
constexpr DWORD kMaxChunk = 1u << 26;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Writes all bytes from the handle's current position, through the replaceable write call. 0 or
// the Win32 error that stopped it.
DWORD WriteWhole(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), kMaxChunk));
        DWORD written = 0;
        if (!CurrentWriteSyscalls().write(file, bytes.data(), chunk, &written, nullptr)) return ::GetLastError();
        if (written == 0) return ERROR_DISK_FULL;
        bytes.remove_prefix(written);
    }
    return 0;
}

// The file a symbolic link or junction leads to; any other path is its own target.
std::wstring ResolveLinks(const std::filesystem::path& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return path.native();
    const FileHandle link(
        ::CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!link.valid()) throw IoErrorFromWin32(IoAction::kWriteFile, path, ::GetLastError());
    std::wstring target(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetFinalPathNameByHandleW(link.get(), target.data(), static_cast<DWORD>(target.size()),
                                                         FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0) throw IoErrorFromWin32(IoAction::kWriteFile, path, ::GetLastError());
        if (length < target.size()) {
            target.resize(length);
            return target;
        }
        target.resize(length + 1);
    }
}

// The access list of a file, as the system gave it to us.
struct AccessList {
    std::shared_ptr<void> descriptor;  // LocalFree'd
    PACL dacl = nullptr;
    bool inherits = true;  // not protected from its folder's entries
};

// What stands at the target's name before we write.
struct ExistingTarget {
    bool exists = false;
    bool several_names = false;
    DWORD attributes = 0;
    std::optional<AccessList> access;  // a key file's, to carry over; none on a file system without them
};

// The attributes a replacement carries over from the file it replaces.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// A target that a reader or another writer holds open for a moment: how long the rename is retried.
constexpr int kRenameAttempts = 100;
constexpr DWORD kRenameRetryMilliseconds = 10;

// One write of one target.
class TargetWrite {
public:
    TargetWrite(const std::filesystem::path& shown, const std::filesystem::path& target, FileSharing sharing)
        : shown_(shown),
          sharing_(sharing),
          target_(ExtendedLengthPath(target)),
          folder_(target_.substr(0, target_.find_last_of(L'\\') + 1)),
          prefix_(TemporaryPrefix(std::wstring_view(target_).substr(folder_.size()))) {}

    void Run(std::string_view bytes) {
        if (sharing_ == FileSharing::kOwnerOnly) RefuseSharedFolder();
        const ExistingTarget existing = LookAtTarget();
        if (existing.several_names) return UpdateInPlace(bytes);  // a rename would split it from its other names
        RemoveLeftovers();
        FileHandle temporary = CreateTemporary(existing);
        if (!temporary.valid()) {
            const DWORD error = ::GetLastError();
            if (existing.exists && error == ERROR_ACCESS_DENIED) return UpdateInPlace(bytes);  // folder not ours
            throw Fail(error);
        }
        if (const DWORD error = FillTemporary(temporary.get(), bytes, existing)) {
            Discard(temporary);
            throw Fail(error);
        }
        // Renamed while still open and shared with no one: no other writer's clean-up can take it.
        if (const DWORD error = PutInPlace(temporary.get())) {
            Discard(temporary);
            throw Fail(error);
        }
    }

private:
    IoError Fail(DWORD error) const { return IoErrorFromWin32(IoAction::kWriteFile, shown_, error); }
    IoError Refuse(std::string_view reason) const { return IoErrorWithReason(IoAction::kWriteFile, shown_, reason); }

    // Another user who may change the folder may swap the file for one of theirs.
    void RefuseSharedFolder() const {
        // The folder's own name: without its final separator, a drive's root aside ("\\?\C:\").
        const std::wstring folder = folder_.ends_with(L":\\") ? folder_ : folder_.substr(0, folder_.size() - 1);
        const FileOwnership ownership = OwnershipOf(folder.c_str());
        if (ownership.owned_by_another_user || ownership.writable_by_others) throw Refuse(kFolderWritableByOthers);
    }

    // Refuses a device (CON, NUL, COM1: names that are devices in every folder), a pipe, a stream of
    // a file ("a.key:s"), a folder, a read-only file and another user's file. Keeps the access list
    // of the very file looked at, not of one swapped in since.
    ExistingTarget LookAtTarget() const {
        if (NamesADevice(shown_) || target_.find(L':', folder_.size()) != std::wstring::npos)
            throw Refuse(kNotARegularFile);
        const FileHandle file(::CreateFileW(target_.c_str(), FILE_READ_ATTRIBUTES | READ_CONTROL, kShareAll, nullptr,
                                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        if (!file.valid()) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_FILE_NOT_FOUND) return {};
            throw Fail(error);
        }
        if (::GetFileType(file.get()) != FILE_TYPE_DISK) throw Refuse(kNotARegularFile);
        BY_HANDLE_FILE_INFORMATION info{};
        if (!::GetFileInformationByHandle(file.get(), &info)) throw Fail(::GetLastError());
        if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) throw Refuse(kIsAFolder);
        if (OwnershipOf(file.get()).owned_by_another_user) throw Refuse(kOwnedByAnotherUser);
        // A replacement would bypass a file that its owner made read-only: refuse as a plain write would.
        if ((info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) throw Fail(ERROR_ACCESS_DENIED);
        ExistingTarget existing{true, info.nNumberOfLinks > 1, info.dwFileAttributes, std::nullopt};
        if (sharing_ == FileSharing::kGroupKept) existing.access = AccessListOf(file.get());
        return existing;
    }

    std::optional<AccessList> AccessListOf(HANDLE file) const {
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        AccessList access;
        const DWORD status = ::GetSecurityInfo(file, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                               &access.dacl, nullptr, &descriptor);
        if (status == ERROR_NOT_SUPPORTED) return std::nullopt;  // FAT: no access lists to keep
        if (status != ERROR_SUCCESS) throw Fail(status);
        access.descriptor.reset(descriptor, [](void* memory) { ::LocalFree(memory); });
        SECURITY_DESCRIPTOR_CONTROL control = 0;
        DWORD revision = 0;
        ::GetSecurityDescriptorControl(descriptor, &control, &revision);
        access.inherits = (control & SE_DACL_PROTECTED) == 0;
        return access;
    }

    // A new file of a fresh random name, created by us alone (never an existing file), owner-only from
    // birth (the key goes in before anyone else's rights do), shared with no one while it is open, so
    // that no other writer's clean-up can take it. Encrypted (EFS) where the file it replaces is.
    FileHandle CreateTemporary(const ExistingTarget& existing) const {
        OwnerOnlySecurity owner_only;
        if (owner_only.attributes() == nullptr) throw Fail(ERROR_INVALID_SECURITY_DESCR);
        const DWORD attributes = FILE_ATTRIBUTE_HIDDEN | (existing.attributes & FILE_ATTRIBUTE_ENCRYPTED);
        for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
            const std::string suffix = RandomTemporarySuffix();
            const std::wstring name = folder_ + prefix_ + std::wstring(suffix.begin(), suffix.end());
            FileHandle file(::CreateFileW(name.c_str(), GENERIC_WRITE | DELETE | WRITE_DAC, 0, owner_only.attributes(),
                                          CREATE_NEW, attributes, nullptr));
            if (file.valid() || ::GetLastError() != ERROR_FILE_EXISTS) return file;
        }
        ::SetLastError(ERROR_FILE_EXISTS);
        return FileHandle();
    }

    // Content; then the access list and attributes of the key file it replaces (colleagues keep the
    // key, and a file its owner closed to others stays closed); then flushed. 0 or a Win32 error.
    DWORD FillTemporary(HANDLE file, std::string_view bytes, const ExistingTarget& existing) const {
        if (const DWORD error = WriteWhole(file, bytes)) return error;
        if (existing.access) {
            const SECURITY_INFORMATION what =
                DACL_SECURITY_INFORMATION | (existing.access->inherits ? UNPROTECTED_DACL_SECURITY_INFORMATION
                                                                       : PROTECTED_DACL_SECURITY_INFORMATION);
            if (const DWORD status =
                    ::SetSecurityInfo(file, SE_FILE_OBJECT, what, nullptr, nullptr, existing.access->dacl, nullptr))
                return status;
        }
        FILE_BASIC_INFO basic{};
        basic.FileAttributes = existing.exists && (existing.attributes & kKeptAttributes) != 0
                                   ? existing.attributes & kKeptAttributes
                                   : FILE_ATTRIBUTE_NORMAL;
        if (!::SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic)) return ::GetLastError();
        if (!CurrentWriteSyscalls().flush(file)) return ::GetLastError();
        return 0;
    }

    // The rename, retried while a reader or another writer holds the target for a moment. 0 or a
    // Win32 error.
    DWORD PutInPlace(HANDLE file) const {
        for (int attempt = 1;; ++attempt) {
            if (CurrentWriteSyscalls().rename(file, target_.c_str())) return 0;
            const DWORD error = ::GetLastError();
            if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) || attempt == kRenameAttempts)
                return error;
            ::Sleep(kRenameRetryMilliseconds);
        }
    }

    // Deletes the temporary file through its own handle, the only one that may.
    static void Discard(FileHandle& temporary) {
        FILE_DISPOSITION_INFO dispose{};
        dispose.DeleteFile = TRUE;
        ::SetFileInformationByHandle(temporary.get(), FileDispositionInfo, &dispose, sizeof dispose);
        temporary.reset();
    }

    // Temporary files of this target left by a writer that died: files of ours, of our name pattern,
    // that no live writer holds open (a live one shares its file with no one, so it cannot go).
    void RemoveLeftovers() const {
        const std::wstring pattern = folder_ + prefix_ + L"*";
        WIN32_FIND_DATAW found{};
        const HANDLE search = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                                 nullptr, FIND_FIRST_EX_LARGE_FETCH);
        if (search == INVALID_HANDLE_VALUE) return;
        do {
            const std::wstring_view name = found.cFileName;
            if (name.size() != prefix_.size() + kTemporarySuffixLength) continue;
            // The pattern also matches short 8.3 names; the long name must have our prefix.
            if (::CompareStringOrdinal(name.data(), static_cast<int>(prefix_.size()), prefix_.data(),
                                       static_cast<int>(prefix_.size()), TRUE) != CSTR_EQUAL)
                continue;
            if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) continue;
            const std::wstring leftover = folder_ + std::wstring(name);
            if (OwnershipOf(leftover.c_str()).owned_by_another_user) continue;
            ::DeleteFileW(leftover.c_str());
        } while (::FindNextFileW(search, &found));
        ::FindClose(search);
    }

    // Overwrites the file itself, keeping its identity, names, owner and access: the new line goes in
    // first and the rest is cut after it, so the first line is whole at every moment of a good write.
    void UpdateInPlace(std::string_view bytes) const {
        const DWORD access = GENERIC_WRITE | READ_CONTROL | (sharing_ == FileSharing::kOwnerOnly ? WRITE_DAC : 0);
        const FileHandle file(::CreateFileW(target_.c_str(), access, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
        if (!file.valid()) throw Fail(::GetLastError());
        if (::GetFileType(file.get()) != FILE_TYPE_DISK) throw Refuse(kNotARegularFile);
        if (OwnershipOf(file.get()).owned_by_another_user) throw Refuse(kOwnedByAnotherUser);  // the file we opened
        if (sharing_ == FileSharing::kOwnerOnly) {
            const OwnerOnlySecurity owner_only;
            if (owner_only.access_list() == nullptr ||
                ::SetSecurityInfo(file.get(), SE_FILE_OBJECT,
                                  DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                  owner_only.access_list(), nullptr) != ERROR_SUCCESS)
                throw Refuse(kOpenToOthers);
        }
        OVERLAPPED range = WriterLockRange();
        if (!::LockFileEx(file.get(), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &range)) {  // readers wait for us
            const DWORD error = ::GetLastError();
            if (error != ERROR_NOT_SUPPORTED && error != ERROR_INVALID_FUNCTION) throw Fail(error);  // no locks here
        }
        LARGE_INTEGER start{};
        if (!::SetFilePointerEx(file.get(), start, nullptr, FILE_BEGIN)) throw Fail(::GetLastError());
        if (const DWORD error = WriteWhole(file.get(), bytes)) throw Fail(error);
        if (!::SetEndOfFile(file.get())) throw Fail(::GetLastError());
        if (!CurrentWriteSyscalls().flush(file.get())) throw Fail(::GetLastError());
    }

    const std::filesystem::path& shown_;
    FileSharing sharing_;
    std::wstring target_;  // full, with the "\\?\" prefix
    std::wstring folder_;  // the same up to the name, ending with the separator
    std::wstring prefix_;
};

}  // namespace

void AtomicWriteFile(const std::filesystem::path& path, std::string_view bytes, FileSharing sharing) {
    TargetWrite(path, ResolveLinks(path), sharing).Run(bytes);
}

}  // namespace sorvane
