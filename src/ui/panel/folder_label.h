// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace sorvane {

// The folder label: the current folder's path, as short as the form made it; a click on it is
// reported. Screen readers see it as a button that can be pressed.
class FolderLabel final : public QLabel {
    Q_OBJECT
public:
    explicit FolderLabel(QWidget* parent = nullptr);
    // Shows the text, the label sized to it.
    void ShowText(const QString& text);
    // A click from the keyboard or an assistive technology.
    void Press() { emit clicked(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace sorvane
