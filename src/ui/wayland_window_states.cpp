// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/wayland_window_states.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace sorvane {

// Matches any platform name beginning with "wayland", such as "wayland-egl".
bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// Parented to the window, so it is deleted with it and never outlives window_.
WaylandFixedSize::WaylandFixedSize(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

bool WaylandFixedSize::eventFilter(QObject* watched, QEvent* event) {
    // Events of other objects pass through untouched.
    if (watched != window_) return false;
    const Qt::WindowStates imposed = Qt::WindowMaximized | Qt::WindowFullScreen;
    // Entering maximised or fullscreen is let through, and a zero-time timer then asks for the
    // normal state once the event loop runs again.
    if (event->type() == QEvent::WindowStateChange && (window_->windowState() & imposed) != 0) {
        // After the compositor's configure has been answered with the size it asked for.
        QTimer::singleShot(0, window_, [window = window_] { window->setWindowState(Qt::WindowNoState); });
    } else if (event->type() == QEvent::Resize && (window_->windowState() & imposed) == 0 &&
               window_->size() != window_->minimumSize()) {
        // The state is checked again when the timer fires, since a maximise may have arrived after
        // the resize was queued; only in the normal state is the minimum size restored.
        QTimer::singleShot(0, window_, [window = window_] {
            if ((window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0)
                window->resize(window->minimumSize());
        });
    }
    // Never consumes an event: the window still handles each one itself.
    return false;
}

}  // namespace sorvane
