#pragma once
// A second name for every file of a tree, as cheaply as the volume allows:
// files that are only ever replaced as a whole get a hard link, which costs
// no space and no copying; others get a copy of their own.
#include <cstdint>
#include <functional>
#include <string_view>

// Whether a file (by its name) may share its data with the clone.
using LinkableFile = std::function<bool(std::wstring_view name)>;

// Program images (.exe, .dll): an installer replaces them as a whole, and a
// running one cannot even be opened for writing. Anything else (logs and
// settings the product's programs keep beside themselves) may be written
// into, which a hard link would pass on to the clone.
bool IsProgramImage(std::wstring_view name);

// Makes `target` hold what `source` holds: a file (which must not exist at
// `target`), or a folder tree with its empty folders (folders that exist are
// used). Linkable files are hard links where
// the volume allows (a copy otherwise), the others copies. A link (junction,
// symbolic link) inside the tree is left out: what it points to is not the
// tree's. 0 or the system error code of the first failure.
int32_t CloneTree(std::wstring_view source, std::wstring_view target, const LinkableFile& linkable);
