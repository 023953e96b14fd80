#pragma once
// A registry key with everything below it, read into memory so that it can
// be written back exactly later: the keys of an installation while an update
// that may fail replaces them.
#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct SavedRegistryValue {
    std::wstring name;  // empty for the key's unnamed value
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

struct SavedRegistryKey {
    bool exists = false;
    std::vector<SavedRegistryValue> values;
    std::vector<std::pair<std::wstring, SavedRegistryKey>> subkeys;
};

// The key a path names (root name first, as the scripts write it) and
// everything below it, in the program's view; a key that cannot be opened
// counts as missing.
SavedRegistryKey ReadRegistryKeyTree(const std::wstring& keyPath);

// Makes the key what was read: whatever is there now goes, with everything
// below it, and the saved tree is written (nothing when the key did not
// exist). 0 or the error code of the first call that failed.
int32_t RestoreRegistryKeyTree(const std::wstring& keyPath, const SavedRegistryKey& saved);
