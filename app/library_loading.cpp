#include "app/library_loading.h"

#include <windows.h>

void RestrictLibraryLoading() {
    // Not on Windows 7 without its loader update: then at least the current
    // folder leaves the search order.
    SetDllDirectoryW(L"");
    using SetDefaultDllDirectoriesCall = BOOL(WINAPI*)(DWORD);
    const auto setDefault = reinterpret_cast<SetDefaultDllDirectoriesCall>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
    if (setDefault) {
        setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
    }
}
