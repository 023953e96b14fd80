// url_recorder: stands in for the web browser in the wizard tests. The tests
// make it the prefix's handler of http addresses; it appends the address it
// was asked to open to the file named by ZANVO_TEST_URLS.
#include <windows.h>

#include <shellapi.h>

#include <string>

#include "common/text_conversion.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    wchar_t file[MAX_PATH] = {};
    if (count >= 2 && GetEnvironmentVariableW(L"ZANVO_TEST_URLS", file, MAX_PATH) > 0) {
        const std::string line = WideToUtf8(arguments[1]) + "\n";
        HANDLE out = CreateFileW(file, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        WriteFile(out, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
        CloseHandle(out);
    }
    LocalFree(arguments);
    return 0;
}
