// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panel/directory_list_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>

#include "fileio/path_text.h"
#include "ui/qt_text.h"

namespace sorvane {

// Replaces every line at once: beginResetModel and endResetModel around the swap make attached
// views drop their indices and current item before the rows change, so no view reads a row of the
// old vector through the new one.
void FolderLinesModel::SetLines(std::vector<FolderLine> lines) {
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

int FolderLinesModel::rowCount(const QModelIndex& parent) const {
    // Only the invisible root has rows; any valid parent is an item, which has none, so the model
    // stays a flat list.
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant FolderLinesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const FolderLine& line = lines_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            // Two spaces of indent per level of depth: a line at depth 3 is shown with six spaces
            // before its name.
            return QString(line.depth * 2, QLatin1Char(' ')) + ToQString(line.name);
        case Qt::DecorationRole:
            // The open flag alone picks the icon, taken from the application's current style.
            return QApplication::style()->standardIcon(line.open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon);
        case Qt::ToolTipRole:
            // The tooltip carries the line's whole path, while the shown text has only the
            // indented name.
            return ToQString(DisplayText(line.path));
        default:
            return {};
    }
}

DirectoryListBox::DirectoryListBox(QWidget* parent) : QListView(parent) {
    setModel(&model_);
    setUniformItemSizes(true);
    setIconSize({13, 13});
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Invalid indices are skipped, so only a double click on a row asks to enter it.
    connect(this, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit enterRequested(index.row());
    });
}

void DirectoryListBox::Show(const std::vector<FolderLine>& lines, int current, unsigned read_count) {
    // shown_reading_ starts empty, so the first call always loads; a repeated reading count
    // returns before the reset, which keeps the current row and scroll position.
    if (shown_reading_ == read_count) return;  // the user's place in the list stays
    model_.SetLines(lines);
    // Set after the reset, which clears the current index.
    setCurrentIndex(model_.index(current));
    shown_reading_ = read_count;
}

void DirectoryListBox::keyPressEvent(QKeyEvent* event) {
    // Copy is consumed here and never reaches QListView, whose own handling would copy the current
    // row's text instead.
    if (event->matches(QKeySequence::Copy)) {
        emit copyRequested();
        return;
    }
    // Both the main Return key and the keypad Enter enter the current row; the key is not passed
    // on even when no row is current.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (currentIndex().isValid()) emit enterRequested(currentIndex().row());
        return;
    }
    // All other keys, such as arrows and Page Up, keep the view's own navigation.
    QListView::keyPressEvent(event);
}

}  // namespace sorvane
