// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/path_names.h"

#include "text/case_folding.h"

namespace sorvane {
namespace {

constexpr auto npos = std::u16string_view::npos;

// Position of the last character that ends a folder part: "\" or ":" on Windows, "/" on POSIX.
std::size_t LastNameDelimiter(std::u16string_view path, PathStyle style) {
    // On Windows a colon also ends a part, so "C:name" yields "name"; npos means the whole text is
    // one name.
    return style == PathStyle::kWindows ? path.find_last_of(u"\\:") : path.rfind(u'/');
}

}  // namespace

char16_t PathSeparator(PathStyle style) { return style == PathStyle::kWindows ? u'\\' : u'/'; }

std::u16string ExtractFileName(std::u16string_view FileName, PathStyle style) {
    const std::size_t delimiter = LastNameDelimiter(FileName, style);
    // With no delimiter the whole text is the name; "C:\dir\a.txt" gives "a.txt".
    return std::u16string(delimiter == npos ? FileName : FileName.substr(delimiter + 1));
}

std::u16string ExtractOnlyFileName(std::u16string_view FileName, PathStyle style) {
    std::u16string name = ExtractFileName(FileName, style);
    // Only the last dot counts; a name with no dot comes back whole.
    const std::size_t dot = name.rfind(u'.');
    if (dot == npos) return name;
    const std::u16string extension = name.substr(dot);
    name.erase(name.find(extension), extension.size());
    return name;
}

std::u16string UpDir(std::u16string_view sDir, PathStyle style) {
    // Only the chosen style's separator is looked for; a path without one has no parent and gives
    // the empty text.
    const std::size_t p = sDir.rfind(PathSeparator(style));  // 0-based
    if (p == npos) return {};
    if (style == PathStyle::kWindows) {
        // Just below a drive root, or the root itself: the parent is the root, separator kept.
        if (p > 0 && sDir.find(u':') == p - 1) return std::u16string(sDir.substr(0, p + 1));
    } else if (p == 0) {
        // "/usr" has its only separator at the front: the parent is "/", not the empty text.
        return u"/";
    }
    // Otherwise the text before the last separator: "/usr/bin" gives "/usr", "C:\a\b" gives
    // "C:\a".
    return std::u16string(sDir.substr(0, p));
}

std::u16string ThisDir(std::u16string_view sDir, PathStyle style) {
    const std::size_t p = sDir.rfind(PathSeparator(style));
    if (p == npos) return {};
    if (style == PathStyle::kWindows) {
        // Texts under four units, such as the root "C:\", give everything up to and including the
        // last separator, so the root names itself.
        if (sDir.size() < 4) return std::u16string(sDir.substr(0, p + 1));
    } else if (sDir == u"/") {
        return u"/";
    }
    // The last part: "/usr/bin" gives "bin", "C:\a\b" gives "b".
    return std::u16string(sDir.substr(p + 1));
}

std::u16string JoinPath(std::u16string_view folder, std::u16string_view name, PathStyle style) {
    std::u16string path(folder);
    // Always adds a separator, even after one already there; ChildPath is the form that avoids a
    // doubled one.
    path += PathSeparator(style);
    path += name;
    return path;
}

std::u16string ChildPath(std::u16string_view folder, std::u16string_view name, PathStyle style) {
    // A folder ending in a separator, such as "C:\" or "/", is joined without another: "C:\" and
    // "x" give "C:\x".
    if (!folder.empty() && folder.back() == PathSeparator(style)) return std::u16string(folder) + std::u16string(name);
    return JoinPath(folder, name, style);
}

std::filesystem::path JoinPath(const std::filesystem::path& folder, const std::filesystem::path& name) {
    auto joined = folder.native();
    joined += std::filesystem::path::preferred_separator;
    joined += name.native();
    // The native texts are concatenated, not combined by path's operator, so an absolute name does
    // not replace the folder.
    return std::filesystem::path(std::move(joined));
}

bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    // Windows folders compare without regard to case; POSIX ones compare component by component,
    // case kept.
    if constexpr (kNativePathStyle == PathStyle::kWindows) return EqualsIgnoringCase(a.u16string(), b.u16string());
    return a == b;
}

bool FolderHolds(std::u16string_view root, std::u16string_view folder, PathStyle style) {
    const auto same = [style](std::u16string_view a, std::u16string_view b) {
        return style == PathStyle::kWindows ? EqualsIgnoringCase(a, b) : a == b;
    };
    // A folder holds itself.
    if (same(folder, root)) return true;
    std::u16string prefix(root);
    // The separator at the end of the prefix keeps "/ab" out of "/a"; a root already ending in
    // one, such as "C:\" or "/", is used as it is.
    if (!prefix.ends_with(PathSeparator(style))) prefix += PathSeparator(style);
    // Example: root "C:\", folder "c:\x": the prefix "C:\" matches without regard to case and the
    // folder is longer, so it is held.
    return folder.size() > prefix.size() && same(folder.substr(0, prefix.size()), prefix);
}

// A folder is a root when nothing follows its root path: "/" or "C:\", but not "C:\x".
bool IsRootFolder(const std::filesystem::path& folder) { return !folder.empty() && folder == folder.root_path(); }

bool IsRootFolder(std::u16string_view folder, PathStyle style) {
    if (style == PathStyle::kPosix) return folder == u"/";
    // Only a drive root is its own parent under UpDir: "C:\" gives "C:\", while "C:" has no
    // backslash and gives the empty text.
    return UpDir(folder, style) == folder;
}

}  // namespace sorvane
