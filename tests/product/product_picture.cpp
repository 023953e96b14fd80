// product_picture OUTFILE [clean]: writes the picture of the product's parts
// of this machine (its files with their SHA-256, its keys, the machine
// environment, what an update keeps beside them, the documents and scripts
// it leaves in the temporary folder) to OUTFILE, one entry a line in UTF-8,
// for bench/reliability.py. "clean" first removes every trace of the product
// but the installation's UID, which its uninstallation keeps too, and puts
// the machine Path back to ZANVO_ORIGINAL_PATH.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "app/installer_state.h"
#include "common/text_conversion.h"
#include "files/path_functions.h"
#include "system/registry_access.h"
#include "tests/product/installed_product.h"
#include "tests/support/test_support.h"

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        return 2;
    }
    const std::wstring temp = TemporaryFolder();
    const wchar_t* leftovers[] = {L"zanvo_install.xml", L"zanvo_uninstall.xml", L"zanvo_undo.xml", L"cleaner.bat"};
    if (argc > 2 && std::wstring(argv[2]) == L"clean") {
        const wchar_t* original = _wgetenv(L"ZANVO_ORIGINAL_PATH");
        const std::wstring uid = ValueText(HKEY_LOCAL_MACHINE, kProductRegistryKey, L"UID");
        CleanProductFromMachine(original ? original : L"");
        if (!uid.empty()) {
            RegistryWriteValue(std::wstring(L"HKEY_LOCAL_MACHINE\\") + kProductRegistryKey, L"UID", REG_SZ, uid.c_str(),
                               static_cast<DWORD>((uid.size() + 1) * sizeof(wchar_t)));
        }
        for (const wchar_t* name : leftovers) {
            RemoveTreeForTest(temp + name);
        }
    }
    MachineSnapshot picture = ProductPicture(true);
    for (const wchar_t* name : leftovers) {
        if (PathExists(temp + name)) {
            picture.entries[L"file " + temp + name] = L"";
        }
    }
    std::string text;
    for (const auto& [entry, description] : picture.entries) {
        text += WideToUtf8(entry) + "\t" + WideToUtf8(description) + "\n";
    }
    WriteFileBytes(argv[1], text);
    return 0;
}
