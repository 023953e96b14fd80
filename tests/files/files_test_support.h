#pragma once
// Helpers of the file tests: the Unix side of Wine, pending restart
// operations and fixtures.
#include <windows.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/text_conversion.h"
#include "tests/support/test_support.h"

// A fixture archive made by tools/fixtures/make_zips.py at build time.
std::wstring FixturePath(const std::wstring& name);

// The Unix path Wine maps a Windows path to; empty outside Wine.
std::string UnixPath(const std::wstring& path);
// A Unix symbolic link made through Wine, which shows it as a reparse point.
bool MakeUnixSymlink(const std::wstring& target, const std::wstring& link);

// The source names of the deletions and renames registered for the restart.
std::vector<std::wstring> PendingRestartNames();
bool IsPendingAtRestart(const std::wstring& path);
// Drops the registered operations again, so that no test leaves a pending
// restart behind for the next.
void ClearPendingRestart();


// Restores the current directory, which unpack changes for good.
class CurrentDirectoryGuard {
public:
    CurrentDirectoryGuard();
    ~CurrentDirectoryGuard();
    CurrentDirectoryGuard(const CurrentDirectoryGuard&) = delete;
    CurrentDirectoryGuard& operator=(const CurrentDirectoryGuard&) = delete;

private:
    std::wstring saved_;
};

