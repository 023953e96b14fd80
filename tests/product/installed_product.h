#pragma once
// The demo product on this prefix's machine, for the tests that install it:
// what an installation may touch, cleaning it all away, and what the local
// vendor service was asked.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/machine_snapshot.h"
#include "tests/support/test_support.h"

extern const wchar_t kEnvironmentKey[];
// The entry in the list of installed programs: HKLM for an installation for
// all users, HKCU for a per-user one.
extern const wchar_t kUninstallSubkey[];
// The three package downloads, in the order the installation asks for them.
extern const char* const kPackages[3];

std::wstring Global(const wchar_t* name);
std::wstring VcredistPath();

// The files, folders and keys an installation may touch, and what an update
// keeps beside them while it runs; with `contents` the files' bytes count too.
MachineSnapshot ProductPicture(bool contents = false);
// Differences apart from the UID, which stays by design (and the keys that
// hold it), and the vendor's empty HKCU key: removal deletes the product's
// own key, never the vendor's, which other products of the vendor may share.
std::vector<std::wstring> UnexpectedDifferences(const MachineSnapshot& before, const MachineSnapshot& after);
// Removes every trace of the product; puts the machine Path back to
// originalPath when it is known and differs.
void CleanProductFromMachine(const std::wstring& originalPath);

std::wstring ValueText(HKEY root, const std::wstring& key, const wchar_t* name);
DWORD ValueType(HKEY root, const std::wstring& key, const wchar_t* name);

// The service's recorded requests without the progress screen's pages.
std::vector<std::string> ProductRequests();
// Whether a request began with prefix and held part somewhere.
bool HasProductRequest(const std::string& prefix, const std::string& part = std::string());
std::string Joined(const std::vector<std::string>& lines);
// Defines the service's answer for a path of the vendor service.
void Route(const char* path, const wchar_t* options);

bool WaitUntilGone(const std::wstring& path, DWORD timeoutMs);

// Runs a program to its end; its exit code, or -1 when it did not end in
// three minutes.
int RunToEnd(const std::wstring& program, const std::wstring& arguments);
int RunCommandLineToEnd(const std::wstring& commandLine);

// The values of the uninstall entry under `root` that the system's list of
// installed programs shows, "name=data" one per line in name order (REG_DWORD
// data in decimal); empty when there is none.
std::string UninstallEntryText(HKEY root);
// What the entry of the installation in `destination` must hold: the
// demo product's version, today's date and the folder's size in KiB.
std::string ExpectedUninstallEntryText(const std::wstring& destination);
// Today in the local time, yyyymmdd.
std::string Today();

// The lines of an installer's log without their time stamps; every line
// must carry one.
std::vector<std::string> LogLines(const std::wstring& path);
bool HasLine(const std::vector<std::string>& lines, const std::string& prefix);

// A program running from the destination's installer.exe (an uninstaller
// left open, say): the installation can move it aside but not delete it, so
// copying the new installer there needs a restart. The program ends with
// the returned object.
std::unique_ptr<RunningProgram> HoldInstallerCopyInUse(const std::wstring& destination);
