// machine_lock lock|open: closes the machine-wide registry keys that a user
// without administrator rights cannot write on Windows (a descriptor that
// grants everyone reading and nothing else), or opens them again for an
// administrator's turn. The program makes keys one level at a time, as
// Windows checks them, so closing a key closes the keys that could be made
// below it; keys that exist below it already are closed one by one.
// Wine keeps a key's security only while the prefix's server runs.
#include <windows.h>
#include <sddl.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "system/registry_key.h"

namespace {

struct LockedKey {
    const wchar_t* path;  // below HKEY_LOCAL_MACHINE, 64-bit view
    bool subkeysToo;
};

const LockedKey kKeys[] = {
    {L"SOFTWARE", false},
    {L"SOFTWARE\\Wow6432Node", false},
    {L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall", true},
    {L"SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall", true},
    {L"SOFTWARE\\ZanvoSoft", true},
    {L"SOFTWARE\\Wow6432Node\\ZanvoSoft", true},
    // Its values hold the operations left for the next restart.
    {L"SYSTEM\\CurrentControlSet\\Control\\Session Manager", false},
    {L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment", true},
};

const wchar_t kReadOnly[] = L"D:P(A;;KR;;;WD)";
const wchar_t kOpen[] = L"D:P(A;;KA;;;WD)";

// Opens a key below HKEY_LOCAL_MACHINE in the 64-bit view, where both views'
// keys can be named.
LSTATUS OpenMachineKey(const std::wstring& path, REGSAM access, RegistryKey& key) {
    HKEY opened = nullptr;
    const LSTATUS status = RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, access | KEY_WOW64_64KEY, &opened);
    key = RegistryKey::Adopt(status == ERROR_SUCCESS ? opened : nullptr);
    return status;
}

// Sets the descriptor on the key (and its subkeys); counts failures.
int Apply(const std::wstring& path, bool subkeysToo, PSECURITY_DESCRIPTOR descriptor) {
    RegistryKey key;
    LSTATUS status = OpenMachineKey(path, WRITE_DAC | KEY_ENUMERATE_SUB_KEYS, key);
    if (status != ERROR_SUCCESS) {
        std::fwprintf(stderr, L"machine_lock: HKLM\\%ls: open: %ld\n", path.c_str(), static_cast<long>(status));
        return 1;
    }
    std::vector<std::wstring> subkeys;
    for (DWORD i = 0; subkeysToo; ++i) {
        wchar_t name[256];
        DWORD length = 256;
        if (RegEnumKeyExW(key.Get(), i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
            break;
        }
        subkeys.push_back(name);
    }
    int failures = 0;
    status = RegSetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, descriptor);
    if (status != ERROR_SUCCESS) {
        std::fwprintf(stderr, L"machine_lock: HKLM\\%ls: security: %ld\n", path.c_str(), static_cast<long>(status));
        ++failures;
    }
    for (const std::wstring& subkey : subkeys) {
        failures += Apply(path + L"\\" + subkey, true, descriptor);
    }
    return failures;
}

struct LocalDeleter {
    void operator()(void* memory) const { LocalFree(memory); }
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring mode = argc == 2 ? argv[1] : L"";
    if (mode != L"lock" && mode != L"open") {
        std::fwprintf(stderr, L"usage: machine_lock lock|open\n");
        return 2;
    }
    PSECURITY_DESCRIPTOR converted = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(mode == L"lock" ? kReadOnly : kOpen, SDDL_REVISION_1,
                                                              &converted, nullptr)) {
        std::fwprintf(stderr, L"machine_lock: descriptor: %lu\n", GetLastError());
        return 1;
    }
    const std::unique_ptr<void, LocalDeleter> descriptor(converted);
    int failures = 0;
    for (const LockedKey& locked : kKeys) {
        // The product's own keys exist only while it is installed.
        RegistryKey exists;
        if (OpenMachineKey(locked.path, KEY_QUERY_VALUE, exists) == ERROR_SUCCESS) {
            failures += Apply(locked.path, locked.subkeysToo, descriptor.get());
        }
    }
    std::wprintf(L"machine_lock %ls: %d failures\n", mode.c_str(), failures);
    return failures == 0 ? 0 : 1;
}
