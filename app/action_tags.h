#pragma once
// The tags the scripts act with: files, downloads, zip archives, registry,
// processes, shortcuts and statistics. Every processor the installer and its
// tools make is given this table beside the engine's flow tags.
#include "engine/handler_table.h"

const HandlerTable& ActionTags();
