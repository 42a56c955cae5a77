// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "cli/arguments.h"
#include "keystore/master_key.h"

namespace sorvane {

// The master field's text as the window would hold it, chosen by the arguments.
struct MasterField {
    std::u16string text;
    bool names_file = false;  // --master-file: the text must name a master key file
    bool chosen = true;       // false: no option and no field remembered by the window chose it
    bool typed = false;       // --master-prompt: typed without echo, never to be shown
};

// Takes the master field from where the arguments say: the named file, the terminal, the window's
// settings file, or nothing. A settings file that is there but cannot be read, is damaged or could
// have been written by others is an error: which master key the window meant is unknown. Throws
// CliFailure (not found, refused, input/output) or IoError.
MasterField ChooseMasterField(const CliArguments& arguments);

// For store: nothing on the command line shows the master field, so a key is stored only under a
// master source that something chose. Throws CliFailure (usage) naming the options.
void RequireChosenMasterField(const MasterField& field);

// Refuses what the window refuses, an empty master key from a file, and a --master-file that names
// no file (it would count as a typed master key). Throws CliFailure.
void AcceptMasterKey(const ResolvedMasterKey& master, const MasterField& field);

}  // namespace sorvane
