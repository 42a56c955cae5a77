// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sorvane {

class FormWindow;

// The session's end, answered as the user would want it:
// - SIGTERM, SIGHUP and SIGINT (logout, kill, a closed terminal), unless whoever started the program
//   ignores them (nohup), close the window as its close button does: the settings are saved and a
//   key of ours leaves the clipboard. Nobody may be there to answer a message box, so what goes
//   wrong is said on standard error. The signal only wakes the event loop; the closing happens
//   there. A second signal ends the program at once.
// - The desktop's session save (commit data, at logout and at a checkpoint alike) writes the
//   settings; the window stays, for the session manager to end.
void AnswerSessionEnd(FormWindow& window);

}  // namespace sorvane
