// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/folder_listing.h"

#include <algorithm>

#include "folders/folder_reading.h"
#include "text/case_folding.h"

namespace sorvane {
namespace {

bool MatchFrom(std::u16string_view name, std::u16string_view mask) {
    // Iterative glob with one backtrack point: linear in practice, no recursion on hostile masks.
    std::size_t n = 0, m = 0, star = std::u16string_view::npos, resume = 0;
    while (n < name.size()) {
        // "?" takes any one code unit; other characters match when their folded forms are equal.
        if (m < mask.size() && (mask[m] == u'?' || FoldCase(mask[m]) == FoldCase(name[n]))) {
            ++n, ++m;
        } else if (m < mask.size() && mask[m] == u'*') {
            // The star first stands for nothing; resume marks where the name stood, so a later
            // mismatch can let the star take one more unit.
            star = m++;
            resume = n;
        } else if (star != std::u16string_view::npos) {
            // Backtrack: the last star swallows one more name unit and the mask restarts just
            // after it. Example "ab.txt" against "*.txt": the star takes "", then "a", then "ab",
            // and then ".txt" matches.
            m = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == u'*') ++m;
    // Trailing stars match nothing, so "abc" matches "abc*"; any other unmatched mask character
    // fails.
    return m == mask.size();
}

}  // namespace

bool MatchesMask(std::u16string_view name, std::u16string_view mask) {
    // Without this, the glob would need a dot: "readme" against "*.*" runs out of name while the
    // mask still holds ".", and fails.
    if (mask == u"*.*") return true;
    return MatchFrom(name, mask);
}

int CompareListOrder(std::u16string_view a, std::u16string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Case decides first: "abc" sorts before "ABd", since c and d differ after folding.
        const char16_t fa = FoldCase(a[i]), fb = FoldCase(b[i]);
        if (fa != fb) return fa < fb ? -1 : 1;
    }
    // Names equal when folded sort by length, so a prefix comes first; only same-length
    // look-alikes reach the exact comparison, making "A" sort before "a".
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

namespace {

void SortEntries(std::vector<FolderEntry>& entries) {
    std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
        const int order = CompareListOrder(a.shown, b.shown);
        // CompareListOrder is zero only for identical shown texts; distinct names shown alike then
        // get a fixed order, which keeps the sort's ordering strict.
        return order != 0 ? order < 0 : a.name < b.name;  // look-alikes: by their own names
    });
}

}  // namespace

std::vector<FolderEntry> ListFiles(const std::filesystem::path& folder, std::u16string_view mask) {
    std::vector<FolderEntry> entries;
    ReadFolderEntries(folder, [&](FolderEntry&& entry, bool is_folder) {
        // The mask is tested on the shown name, not the file system's own bytes.
        if (!is_folder && MatchesMask(entry.shown, mask)) entries.push_back(std::move(entry));
    });
    SortEntries(entries);
    return entries;
}

std::vector<FolderEntry> ListSubfolders(const std::filesystem::path& folder) {
    std::vector<FolderEntry> entries;
    ReadFolderEntries(folder, [&](FolderEntry&& entry, bool is_folder) {
        if (is_folder) entries.push_back(std::move(entry));
    });
    SortEntries(entries);
    return entries;
}

}  // namespace sorvane
