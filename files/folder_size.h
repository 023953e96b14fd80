#pragma once
// How much a folder holds: what Windows shows as an installation's size.
#include <cstdint>
#include <string>

// The bytes of every file below `folder`; links to other folders are not
// followed. 0 for a folder that cannot be listed.
int64_t FolderBytes(const std::wstring& folder);
