// SPDX-License-Identifier: GPL-3.0-or-later
// The folder panel's lists as the form's panel holds them, and the folder list's lines with their
// folder pictures and indentation.
#include <algorithm>

#include "ui_windows/form_window.h"
#include "ui_windows/window_text.h"

namespace sorvane {
namespace {

// Indentation per folder depth level; DrawFolderLine caps the depth at 32, so the deepest indent
// is 2 + 8 × 32 = 258 design pixels.
constexpr int kIndentStep = 8;  // per level, at 96 pixels per inch
constexpr int kPictureWidth = 14;

// The drive list names a drive as "C:" (its root without the separator).
std::u16string DriveName(std::u16string_view root) {
    std::u16string name(root);
    // Only one trailing separator goes, and only past two characters: "C:\" becomes "C:", while
    // "C:" and a lone "\" stay as they are.
    if (name.size() > 2 && (name.back() == u'\\' || name.back() == u'/')) name.pop_back();
    return name;
}

// A small folder, open (an ancestor or the current folder) or closed, in the box's left part.
void DrawFolderPicture(HDC dc, RECT box, bool open, UINT dpi) {
    // MulDiv rounds: at 144 pixels per inch, scale(2) is 3 and scale(1) is 2 (1.5 rounded).
    const auto scale = [dpi](int design) { return ::MulDiv(design, static_cast<int>(dpi), 96); };
    const int s1 = scale(1);
    const int left = box.left;
    const int bottom = box.bottom - scale(2);
    const int top = box.top + scale(2);
    // Two pen widths narrower than the picture's design width: at 96 pixels per inch, right is
    // left + 12.
    const int right = left + scale(kPictureWidth) - s1 * 2;
    const HPEN pen = ::CreatePen(PS_SOLID, s1, RGB(128, 96, 0));
    const HBRUSH back = ::CreateSolidBrush(RGB(224, 176, 48));
    const HBRUSH front = ::CreateSolidBrush(RGB(255, 220, 96));
    // The pen and brush found in the device context are kept, so that they can be selected back
    // before the new objects are deleted; an object still selected into it would not be deleted.
    const HGDIOBJ old_pen = ::SelectObject(dc, pen);
    const HGDIOBJ old_brush = ::SelectObject(dc, back);
    const int tab = top + scale(2);
    // The folder's back, drawn in the darker brush, with a tab that rises from tab to top between
    // 5 and 8 design pixels from the left.
    const POINT body[] = {
        {left, tab},  {left + scale(4), tab}, {left + scale(5), top}, {left + scale(8), top}, {left + scale(9), tab},
        {right, tab}, {right, bottom},        {left, bottom}};
    ::Polygon(dc, body, static_cast<int>(std::size(body)));
    ::SelectObject(dc, front);
    if (open) {
        // An open folder's front is a flap slanting in from one pixel right of the back; a closed
        // folder's front is a rectangle over the back's lower part.
        const POINT flap[] = {{left + scale(3), tab + scale(3)},
                              {right + scale(1), tab + scale(3)},
                              {right - scale(2), bottom},
                              {left, bottom}};
        ::Polygon(dc, flap, static_cast<int>(std::size(flap)));
    } else {
        ::Rectangle(dc, left, tab + scale(2), right + 1, bottom + 1);
    }
    ::SelectObject(dc, old_brush);
    ::SelectObject(dc, old_pen);
    ::DeleteObject(front);
    ::DeleteObject(back);
    ::DeleteObject(pen);
}

}  // namespace

void FormWindow::ShowFolderPanel(const FolderPanel& panel) {
    // DrawFolderLine reads the lines through this pointer, so the panel must stay alive while the
    // folder list can still be drawn.
    panel_ = &panel;
    const HWND folders = Find(Control::DirectoryListBox1).window;
    // The list is refilled only when the panel's read count differs from the one last shown;
    // redrawing is held off while the lines are refilled, then the whole list is invalidated and
    // repainted once.
    if (shown_lines_ != panel.LinesReadCount()) {
        ::SendMessageW(folders, WM_SETREDRAW, FALSE, 0);
        ::SendMessageW(folders, LB_RESETCONTENT, 0, 0);
        // Only the names go into the list. DrawFolderLine takes the depth and the picture from
        // panel_->Lines() at the same index, so the list's order must match Lines().
        for (const FolderLine& line : panel.Lines()) SendText(folders, LB_ADDSTRING, line.name);
        ::SendMessageW(folders, LB_SETCURSEL, static_cast<WPARAM>(panel.CurrentLine()), 0);
        ::SendMessageW(folders, WM_SETREDRAW, TRUE, 0);
        ::InvalidateRect(folders, nullptr, TRUE);
        shown_lines_ = panel.LinesReadCount();
    }
    const HWND files = Find(Control::FileListBox1).window;
    if (shown_files_ != panel.FilesReadCount()) {
        ::SendMessageW(files, WM_SETREDRAW, FALSE, 0);
        ::SendMessageW(files, LB_RESETCONTENT, 0, 0);
        for (const FolderEntry& file : panel.Files()) SendText(files, LB_ADDSTRING, file.shown);
        ::SendMessageW(files, WM_SETREDRAW, TRUE, 0);
        ::InvalidateRect(files, nullptr, TRUE);
        shown_files_ = panel.FilesReadCount();
    }
    ::SendMessageW(files, LB_SETCURSEL, static_cast<WPARAM>(panel.SelectedFile()), 0);
    // The drive list, unlike the other two lists, is refilled on every call.
    const HWND drives = Find(Control::DriveComboBox1).window;
    ::SendMessageW(drives, CB_RESETCONTENT, 0, 0);
    for (const std::u16string& drive : panel.Drives()) SendText(drives, CB_ADDSTRING, DriveName(drive));
    ::SendMessageW(drives, CB_SETCURSEL, static_cast<WPARAM>(panel.DriveShown()), 0);
}

void FormWindow::DrawFolderLine(const DRAWITEMSTRUCT& item) {
    // itemID is −1 when the list has no items; an index past the panel's lines means the list and
    // panel are out of step. In both cases nothing is drawn, not even the focus rectangle.
    if (item.itemID == static_cast<UINT>(-1) || panel_ == nullptr || item.itemID >= panel_->Lines().size()) return;
    const FolderLine& line = panel_->Lines()[item.itemID];
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const HDC dc = item.hDC;
    ::FillRect(dc, &item.rcItem, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    RECT place = item.rcItem;
    // Two design pixels plus 8 per level: depth 3 gives 26 design pixels, which is 39 pixels at
    // 144 pixels per inch.
    place.left += Scale(2 + kIndentStep * std::min(line.depth, 32));
    DrawFolderPicture(dc, place, line.open, dpi_);
    place.left += Scale(kPictureWidth + 3);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    ::DrawTextW(dc, reinterpret_cast<const wchar_t*>(line.name.c_str()), static_cast<int>(line.name.size()), &place,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    // The focus rectangle frames the whole line, indent included.
    if ((item.itemState & ODS_FOCUS) != 0) ::DrawFocusRect(dc, &item.rcItem);
}

}  // namespace sorvane
