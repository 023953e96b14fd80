// winsetup32.exe / winsetup64.exe and the runtime installer stub of the demo
// product: they record their arguments and succeed, standing in for the
// product's registration helper and the runtime installer. While a file
// named after the program with ".hold" added lies beside it, the program
// waits: a test stops an installation at that moment.
#include <windows.h>

#include "demo_log.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring name(path, length);
    name = name.substr(name.find_last_of(L"\\/") + 1);
    AppendDemoLog(nullptr, (name + L".log").c_str(), CommandLineArguments());
    const std::wstring hold = std::wstring(path, length) + L".hold";
    while (GetFileAttributesW(hold.c_str()) != INVALID_FILE_ATTRIBUTES) {
        Sleep(50);
    }
    return 0;
}
