// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

#include <string>

namespace sorvane {

// The folder label: the current folder's path, shortened with "..." to the given width; a click on
// it is reported. Screen readers see it as a button that can be pressed.
class FolderLabel final : public QLabel {
    Q_OBJECT
public:
    explicit FolderLabel(QWidget* parent = nullptr);
    void ShowPath(const std::u16string& path, int max_width);
    // A click from the keyboard or an assistive technology.
    void Press() { emit clicked(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace sorvane
