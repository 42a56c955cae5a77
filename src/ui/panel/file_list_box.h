// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QListView>

#include <optional>
#include <vector>

#include "folders/folder_listing.h"

namespace sorvane {

// The entries shown by the file list: a plain vector behind a model, so that a folder of a hundred
// thousand files costs one entry per file and no widget per file.
class FileNamesModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    void SetEntries(std::vector<FolderEntry> entries);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<FolderEntry> entries_;
};

// The file list: the files of the open folder under the filter; one entry can be selected.
class FileListBox final : public QListView {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);
    // Shows the entries (read again only when the reading count moved) and the selected row (-1: none).
    void Show(const std::vector<FolderEntry>& files, int selected, unsigned read_count);

signals:
    // The user selected a row; -1 when the selection went.
    void rowSelected(int row);

private:
    FileNamesModel model_;
    std::optional<unsigned> shown_reading_;
    bool showing_ = false;  // the form's own selection is being shown: nothing to report
};

}  // namespace sorvane
