// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

namespace sorvane {

// Whether the window runs on Qt's Wayland platform.
bool OnWayland();

// A Wayland compositor may maximise or fullscreen any window (its own shortcut, or the maximise
// button that Qt's own title bar draws on every window), and then requires the window to take the
// size it gives: a window whose size is fixed commits the wrong size and the compositor ends the
// program. There the window's size is fixed from below only, and this guard does the rest: it lets
// such a state in, puts the window back to its normal state at once, and undoes any other resizing.
class WaylandFixedSize final : public QObject {
public:
    explicit WaylandFixedSize(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};

}  // namespace sorvane
