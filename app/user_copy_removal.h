#pragma once
// An administrator's installation that replaces a user's own copy removes it
// itself, with the rows of that copy's uninstall document: the copy's
// installer.exe lies in a folder the user can write, so starting it would
// run whatever was put there with the administrator's rights.
#include <tinyxml2.h>

#include "app/script_document.h"
#include "app/script_parameters.h"

// Adds below `parent` the rows of the per-user copy's uninstall document (a
// user's facts: nothing of the machine's, no shell extension to unregister),
// its folder written out in place of %INST_PATH%, without the rows that
// delete the temporary documents, which belong to the running installation.
void AddUserCopyRemoval(ScriptDocument& document, tinyxml2::XMLElement* parent, const ScriptInputs& inputs);
