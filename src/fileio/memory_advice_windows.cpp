// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/memory_advice.h"

namespace sorvane {

// Windows backs ordinary allocations with large pages only for privileged processes: nothing to ask.
void AdviseSequentialFill(void*, std::size_t) {}

}  // namespace sorvane
