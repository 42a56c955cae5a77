// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QListView>

#include <optional>
#include <vector>

#include "form/folder_panel.h"

namespace sorvane {

class FolderLinesModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    void SetLines(std::vector<FolderLine> lines);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<FolderLine> lines_;
};

// The folder list: the current folder with its ancestors and subfolders, indented, the open ones
// with an open folder's picture.
class DirectoryListBox final : public QListView {
    Q_OBJECT
public:
    explicit DirectoryListBox(QWidget* parent = nullptr);
    // Shows the lines (read again only when the reading count moved) with the current folder's line.
    void Show(const std::vector<FolderLine>& lines, int current, unsigned read_count);

signals:
    // The user asked to enter a line's folder (double click or Enter on it).
    void enterRequested(int line);
    // Copy (Ctrl+C) in the list: the keyboard's way to the folder label's click.
    void copyRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    FolderLinesModel model_;
    std::optional<unsigned> shown_reading_;
};

}  // namespace sorvane
