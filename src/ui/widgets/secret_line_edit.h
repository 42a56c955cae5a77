// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace sorvane {

// An edit box for a key or the master key. Its text never becomes the X11 primary selection, which
// every program on the display can read, and whatever is copied or cut out of it goes on the
// clipboard marked as a secret. Otherwise it is an ordinary edit box: the masking is its font's.
// While masked, assistive technology sees a password field without text.
class SecretLineEdit final : public QLineEdit {
    Q_OBJECT
public:
    explicit SecretLineEdit(QWidget* parent = nullptr);
    SecretLineEdit(const QString& text, QWidget* parent);

    // Whether the masking face hides the text.
    bool masked() const { return masked_; }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool masked_ = false;
    void CopySelection();
    void CutSelection();
};

}  // namespace sorvane
