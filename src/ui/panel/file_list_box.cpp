// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panel/file_list_box.h"

#include <QItemSelectionModel>
#include <QStyledItemDelegate>

#include "ui/qt_text.h"

namespace sorvane {
namespace {

// Row height in pixels, imposed on every row by the delegate below.
constexpr int kItemHeight = 13;

class FixedHeightDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Keeps the style's width for the row and replaces only its height.
        return {QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight};
    }
};

}  // namespace

// A full reset: views drop their rows and indices before the new vector is moved in.
void FileNamesModel::SetEntries(std::vector<FolderEntry> entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

int FileNamesModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is an item, which has no rows.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant FileNamesModel::data(const QModelIndex& index, int role) const {
    // Only the display text is given; icons, tooltips and other roles get an empty QVariant.
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return ToQString(entries_[static_cast<std::size_t>(index.row())].shown);
}

FileListBox::FileListBox(QWidget* parent) : QListView(parent) {
    setModel(&model_);
    setUniformItemSizes(true);
    // Parented to the view, which therefore deletes it.
    setItemDelegate(new FixedHeightDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Reports the first selected row, or -1 when the selection is now empty; changes made inside
    // Show are skipped through showing_.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (showing_) return;
        const QModelIndexList selected = selectionModel()->selectedIndexes();
        emit rowSelected(selected.isEmpty() ? -1 : selected.front().row());
    });
}

void FileListBox::Show(const std::vector<FolderEntry>& files, int selected, unsigned read_count) {
    // What is shown is what the form holds: no selection goes back to it as the user's.
    showing_ = true;
    // The entries are copied and reset only when the reading count moved; an equal count keeps the
    // present rows and only the selection below is set.
    if (shown_reading_ != read_count) {
        model_.SetEntries(files);
        shown_reading_ = read_count;
    }
    // A negative row clears the selection; otherwise ClearAndSelect leaves exactly that one row
    // selected and current.
    if (selected < 0)
        selectionModel()->clearSelection();
    else
        selectionModel()->setCurrentIndex(model_.index(selected), QItemSelectionModel::ClearAndSelect);
    // Cleared only after the selection is set, so later changes, made by the user, are reported
    // again.
    showing_ = false;
}

}  // namespace sorvane
