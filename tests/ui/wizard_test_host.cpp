// wizard_test_host: installer.exe with the seams the wizard tests need and
// nothing else changed. The command line passes through untouched; the seams
// come from the environment:
//
//   ZANVO_TEST_ADMIN=0|1   the administrator fact (a standard user with UAC
//                          for 0); Wine always runs its programs as one
//   ZANVO_TEST_EVENTS=FILE where the prompts and the restart that cannot be
//                          answered here are written instead, one line each:
//                          "elevate ARGS" (declined, as a user refusing the
//                          prompt does) and "restart FLAGS"
//   ZANVO_TEST_TIME_LIMITS the time limits a test shortened (common/time_limits.h)
#include <windows.h>

#include <string>

#include "app/library_loading.h"
#include "app/reboot.h"
#include "common/text_conversion.h"
#include "common/time_limits.h"
#include "system/elevation.h"
#include "system/platform_facts.h"
#include "ui/installer_entry.h"

namespace {

std::wstring Environment(const wchar_t* name) {
    wchar_t value[1024] = {};
    const DWORD length = GetEnvironmentVariableW(name, value, 1024);
    return length < 1024 ? std::wstring(value, length) : std::wstring();
}

void WriteEvent(const std::string& line) {
    const std::wstring file = Environment(L"ZANVO_TEST_EVENTS");
    if (file.empty()) {
        return;
    }
    HANDLE out = CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    const std::string text = line + "\n";
    DWORD written = 0;
    WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(out);
}

int32_t DeclineElevation(const std::wstring& gateArguments) {
    WriteEvent("elevate " + WideToUtf8(gateArguments));
    return ERROR_CANCELLED;
}

void KeepRunning(int32_t exitCode) { WriteEvent("end " + std::to_string(exitCode)); }

const ElevationActions kRecordedActions = {&DeclineElevation, &DeclineElevation, &KeepRunning};

BOOL WINAPI RecordRestart(UINT flags, DWORD) {
    WriteEvent("restart " + std::to_string(flags));
    return TRUE;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    RestrictLibraryLoading();
    ApplyTimeLimitsFromEnvironment();
    PlatformFacts facts = CurrentPlatformFacts();
    const std::wstring admin = Environment(L"ZANVO_TEST_ADMIN");
    if (admin == L"0") {
        facts.userIsAdmin = false;
        facts.elevationType = ELEVATION_DEFAULT;
        facts.uacEnabled = true;
        facts.windowsMajor = facts.windowsMajor > 6 ? facts.windowsMajor : 6;
    } else if (admin == L"1") {
        facts.userIsAdmin = true;
    }
    const ScopedPlatformFacts scoped(facts);
    SetElevationActions(&kRecordedActions);
    SetSystemRestartCall(RecordRestart);
    return RunInstaller(instance);
}
