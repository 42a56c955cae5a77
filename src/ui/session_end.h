// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace sorvane {

// Closes the window as its close button does (the settings are saved, a key of ours leaves the
// clipboard) when the session ends it with SIGTERM, SIGHUP or SIGINT (logout, kill, a closed
// terminal), instead of dying where it stands. The signal only wakes the event loop; the closing
// happens there. The desktop's session-end request (commit data) closes it the same way.
void CloseOnSessionSignals(QWidget* window);

}  // namespace sorvane
