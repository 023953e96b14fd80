#pragma once
// Names that come from outside (a zip archive's entries, a server's choice of
// a download's file name) and are written below a folder of ours: which of
// them could land anywhere else, or on a device.
#include <string_view>

// False for a name that could write anywhere but a file below the
// destination: one that begins with a separator, holds a ":" (drive letters,
// alternate streams), has a component of dots and spaces only other than "."
// (".." and the forms Windows folds into it), whichever of "/" and "\"
// separate it, or has a component that Windows takes for a device ("COM1",
// "nul.txt", "aux ."), which would send the entry's bytes to that device.
bool IsSafeEntryName(std::wstring_view name);

// The same for one file name, which besides holds no separator and does not
// end in a dot or a space (Windows drops those, so "COM1." is COM1).
bool IsSafeFileName(std::wstring_view name);
