#include "tests/product/installed_product.h"

#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <regex>
#include <sstream>

#include "app/installer_state_loading.h"
#include "common/text_conversion.h"
#include "engine/global_params.h"
#include "files/path_functions.h"
#include "system/registry_access.h"
#include "system/registry_key.h"
#include "system/service_url.h"
#include "tests/net/service_client.h"
#include "tests/support/test_support.h"
#include "tools/gui-driver/gui_driver.h"

const wchar_t kEnvironmentKey[] = L"System\\CurrentControlSet\\Control\\Session Manager\\Environment";
const wchar_t kUninstallSubkey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ZanvoArchiver";
const char* const kPackages[3] = {"/smart-download/802484/qt484.zip",
                                  "/smart-download/801874/vcredist_2008_sp1_x86.exe",
                                  "/smart-download/803784/main_zanvo.zip"};

namespace {

void DeleteKeyTree(HKEY root, const std::wstring& parent, const std::wstring& name) {
    RegistryKey key;
    if (OpenRegistryKey(root, parent, KEY_ALL_ACCESS, key) == ERROR_SUCCESS) {
        RegDeleteTreeW(key.Get(), name.c_str());
    }
}

}  // namespace

std::wstring Global(const wchar_t* name) { return ToWide(GetGlobalParam(name)); }

std::wstring VcredistPath() { return Global(L"CommonProgramFiles") + L"\\vcredist.exe"; }

MachineSnapshot ProductPicture(bool contents) {
    const std::wstring destination = DefaultMachineDestination();
    const std::wstring temp = TemporaryFolder();
    return MachineSnapshot::Take(
        {destination, VcredistPath(), Global(L"ALL_USERS_DESKTOP") + L"\\Zanvo Archiver.lnk",
         Global(L"ALL_USERS_START_MENU_PROGRAMS") + L"\\Zanvo Archiver", Global(L"USER_DESKTOP") + L"\\Zanvo Archiver.lnk",
         Global(L"USER_START_MENU_PROGRAMS") + L"\\Zanvo Archiver", destination + L".before-update",
         temp + L"zanvo_previous_installation.xml", temp + L"zanvo_previous_installation",
         temp + L"zanvo_unfinished_uninstall.xml"},
        {{HKEY_LOCAL_MACHINE, L"Software\\ZanvoSoft"},
         {HKEY_CURRENT_USER, L"Software\\ZanvoSoft"},
         {HKEY_LOCAL_MACHINE, kUninstallSubkey},
         {HKEY_CURRENT_USER, kUninstallSubkey},
         {HKEY_LOCAL_MACHINE, kEnvironmentKey}},
        contents);
}

std::vector<std::wstring> UnexpectedDifferences(const MachineSnapshot& before, const MachineSnapshot& after) {
    std::vector<std::wstring> left;
    for (const std::wstring& line : before.DifferencesTo(after)) {
        const bool uid = line.find(L"ZanvoManager\\UID ") != std::wstring::npos ||
                         line == L"+ key HKLM\\Software\\ZanvoSoft " || line == L"+ key HKCU\\Software\\ZanvoSoft " ||
                         line == L"+ key HKLM\\Software\\ZanvoSoft\\ZanvoManager ";
        if (!uid) {
            left.push_back(line);
        }
    }
    return left;
}

void CleanProductFromMachine(const std::wstring& originalPath) {
    DeleteKeyTree(HKEY_LOCAL_MACHINE, L"Software", L"ZanvoSoft");
    DeleteKeyTree(HKEY_CURRENT_USER, L"Software", L"ZanvoSoft");
    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
        DeleteKeyTree(root, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall", L"ZanvoArchiver");
    }
    RemoveTreeForTest(DefaultMachineDestination());
    RemoveTreeForTest(VcredistPath());
    for (const wchar_t* folder : {L"ALL_USERS_DESKTOP", L"USER_DESKTOP"}) {
        RemoveTreeForTest(Global(folder) + L"\\Zanvo Archiver.lnk");
    }
    for (const wchar_t* folder : {L"ALL_USERS_START_MENU_PROGRAMS", L"USER_START_MENU_PROGRAMS"}) {
        RemoveTreeForTest(Global(folder) + L"\\Zanvo Archiver");
    }
    const std::wstring temp = TemporaryFolder();
    for (const std::wstring& kept : {DefaultMachineDestination() + L".before-update", temp + L"zanvo_previous_installation",
                                     temp + L"zanvo_previous_installation.xml", temp + L"zanvo_unfinished_uninstall.xml"}) {
        RemoveTreeForTest(kept);
    }
    if (!originalPath.empty() && ReadMachinePath() != originalPath) {
        RegistryWriteValue(std::wstring(L"HKEY_LOCAL_MACHINE\\") + kEnvironmentKey, L"Path", REG_EXPAND_SZ,
                           originalPath.c_str(), static_cast<DWORD>((originalPath.size() + 1) * 2));
    }
}

std::wstring ValueText(HKEY root, const std::wstring& key, const wchar_t* name) {
    return RegistryReadString(root, key, name);
}

DWORD ValueType(HKEY root, const std::wstring& key, const wchar_t* name) {
    RegistryKey open;
    DWORD type = 0;
    if (OpenRegistryKey(root, key, KEY_QUERY_VALUE, open) == ERROR_SUCCESS) {
        RegQueryValueExW(open.Get(), name, nullptr, &type, nullptr, nullptr);
    }
    return type;
}

std::vector<std::string> ProductRequests() {
    std::vector<std::string> requests;
    for (const std::string& request : RecordedRequests(ServiceBaseUrl())) {
        if (request.rfind("/builtin/", 0) != 0) {
            requests.push_back(request);
        }
    }
    return requests;
}

bool HasProductRequest(const std::string& prefix, const std::string& part) {
    for (const std::string& request : ProductRequests()) {
        if (request.rfind(prefix, 0) == 0 && request.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

void Route(const char* path, const wchar_t* options) {
    DefineRoute(ServiceBaseUrl(), Utf8ToWide(path), options);
}

bool WaitUntilGone(const std::wstring& path, DWORD timeoutMs) {
    return WaitUntil([&] { return !PathExists(path); }, timeoutMs);
}

int RunToEnd(const std::wstring& program, const std::wstring& arguments) {
    return RunCommandLineToEnd(L"\"" + program + L"\" " + arguments);
}

int RunCommandLineToEnd(const std::wstring& commandLine) {
    const DrivenProcess process(commandLine);
    DWORD code = 0;
    return process.WaitForExit(180000, &code) ? static_cast<int>(code) : -1;
}

std::string UninstallEntryText(HKEY root) {
    RegistryKey key;
    if (OpenRegistryKey(root, kUninstallSubkey, KEY_READ, key) != ERROR_SUCCESS) {
        return std::string();
    }
    std::map<std::string, std::string> values;
    for (DWORD i = 0;; ++i) {
        wchar_t name[256] = {};
        DWORD nameLength = 256;
        BYTE data[4096] = {};
        DWORD dataLength = sizeof(data);
        DWORD type = 0;
        if (RegEnumValueW(key.Get(), i, name, &nameLength, nullptr, &type, data, &dataLength) != ERROR_SUCCESS) {
            break;
        }
        std::string text;
        if (type == REG_DWORD) {
            DWORD number = 0;
            std::memcpy(&number, data, sizeof(number));
            text = std::to_string(number);
        } else if (type == REG_SZ) {
            text = WideToUtf8(reinterpret_cast<const wchar_t*>(data));
        } else {
            text = "(type " + std::to_string(type) + ")";
        }
        values[WideToUtf8(name)] = text;
    }
    std::string entry;
    for (const auto& [name, text] : values) {
        entry += name + "=" + text + "\n";
    }
    return entry;
}

namespace {

// Counted here apart from the program's own walk.
uint64_t BytesBelow(const std::wstring& folder) {
    uint64_t bytes = 0;
    WIN32_FIND_DATAW entry{};
    HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) {
        return 0;
    }
    do {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L"..") {
            continue;
        }
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            bytes += BytesBelow(folder + L"\\" + name);
        } else {
            bytes += (static_cast<uint64_t>(entry.nFileSizeHigh) << 32) | entry.nFileSizeLow;
        }
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    return bytes;
}

}  // namespace

std::string Today() {
    SYSTEMTIME today{};
    GetLocalTime(&today);
    char date[16] = {};
    std::snprintf(date, sizeof(date), "%04u%02u%02u", today.wYear, today.wMonth, today.wDay);
    return date;
}

std::string ExpectedUninstallEntryText(const std::wstring& destination) {
    const std::string folder = WideToUtf8(destination);
    const std::string command = "\"" + folder + "\\installer.exe\" \"" + folder + "\\uninstall.xml\"";
    return "DisplayIcon=" + folder + "\\installer.exe\n"
           "DisplayName=Zanvo Archiver\n"
           "DisplayVersion=1.4.2.0\n"
           "EstimatedSize=" + std::to_string((BytesBelow(destination) + 1023) / 1024) + "\n"
           "InstallDate=" + Today() + "\n"
           "InstallLocation=" + folder + "\n"
           "NoModify=1\n"
           "NoRepair=1\n"
           "Publisher=Kelvarion Ltd\n"
           "QuietUninstallString=" + command + " /silent\n"
           "UninstallString=" + command + "\n";
}

std::vector<std::string> LogLines(const std::wstring& path) {
    std::vector<std::string> lines;
    std::istringstream in(ReadFileBytes(path));
    const std::regex stamped(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} (.*)\r)");
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        EXPECT_TRUE(std::regex_match(line, match, stamped)) << line;
        lines.push_back(match.size() > 1 ? match[1].str() : line);
    }
    return lines;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
}

std::unique_ptr<RunningProgram> HoldInstallerCopyInUse(const std::wstring& destination) {
    SHCreateDirectoryExW(nullptr, destination.c_str(), nullptr);
    return StartImageInUse(destination + L"\\installer.exe");
}
