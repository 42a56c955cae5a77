// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sorvane {

// Opens /dev/null on each of descriptors 0 to 2 that a caller left closed, the wrong way round
// (reads and writes on it fail, as on a closed stream). Called first thing at start-up: otherwise
// the next file or connection opened takes the free number, and a message written to "standard
// error" lands in it, or the stream's later replacement closes it.
void OpenMissingStandardDescriptors();

// Closes every descriptor above standard error: a background process must not keep what its caller
// lent it (a pipe whose reader waits for its end would wait for ever).
void CloseInheritedDescriptors();

}  // namespace sorvane
