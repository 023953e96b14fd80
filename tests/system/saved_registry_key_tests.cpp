// A key tree read into memory and written back exactly: what an update keeps
// of the installation's keys while it replaces them.
#include <windows.h>

#include <gtest/gtest.h>

#include "system/registry_access.h"
#include "system/registry_key.h"
#include "system/saved_registry_key.h"
#include "tests/system/system_test_support.h"

namespace {

const wchar_t kKey[] = L"Software\\ZanvoTests\\SavedKey";
const std::wstring kPath = std::wstring(L"HKEY_CURRENT_USER\\") + kKey;

void Write(const std::wstring& subkey, const wchar_t* name, DWORD type, const void* data, DWORD size) {
    ASSERT_EQ(RegistryWriteValue(kPath + subkey, name, type, data, size), ERROR_SUCCESS);
}

// Every value of the tree with its type and bytes, and every key.
std::vector<std::wstring> Listing(const SavedRegistryKey& key, const std::wstring& path = L"") {
    std::vector<std::wstring> lines;
    if (!key.exists) {
        return lines;
    }
    lines.push_back(L"key " + path);
    for (const SavedRegistryValue& value : key.values) {
        std::wstring line = L"value " + path + L"\\" + value.name + L" " + std::to_wstring(value.type);
        for (BYTE b : value.data) {
            line += L" " + std::to_wstring(b);
        }
        lines.push_back(line);
    }
    for (const auto& [name, child] : key.subkeys) {
        for (const std::wstring& line : Listing(child, path + L"\\" + name)) {
            lines.push_back(line);
        }
    }
    return lines;
}

class SavedKey : public testing::Test {
protected:
    void SetUp() override { RemoveRegistryTree(HKEY_CURRENT_USER, kKey); }
    void TearDown() override { RemoveRegistryTree(HKEY_CURRENT_USER, kKey); }
};

TEST_F(SavedKey, ComesBackExactlyAfterTheKeyWasChangedAndDeleted) {
    const wchar_t text[] = L"C:\\Program Files (x86)\\Zanvo Archiver";  // with its NUL
    const BYTE odd[] = {0, 255, 7};                                      // no text at all
    const DWORD number = 1;
    const wchar_t expand[] = {L'%', L'X', L'%'};                         // written without a NUL
    Write(L"", L"Install_dir", REG_SZ, text, sizeof(text));
    Write(L"", L"", REG_SZ, text, sizeof(text));
    Write(L"", L"Blob", REG_BINARY, odd, sizeof(odd));
    Write(L"\\Sub\\Deeper", L"NoModify", REG_DWORD, &number, sizeof(number));
    Write(L"\\Empty", L"Expand", REG_EXPAND_SZ, expand, sizeof(expand));
    const SavedRegistryKey saved = ReadRegistryKeyTree(kPath);
    ASSERT_TRUE(saved.exists);

    // What a failed update does to it: values changed and added, then all gone.
    Write(L"", L"Install_dir", REG_SZ, L"x", 4);
    Write(L"\\New", L"Added", REG_DWORD, &number, sizeof(number));
    EXPECT_EQ(RestoreRegistryKeyTree(kPath, saved), ERROR_SUCCESS);
    EXPECT_EQ(Listing(ReadRegistryKeyTree(kPath)), Listing(saved));
    RemoveRegistryTree(HKEY_CURRENT_USER, kKey);
    EXPECT_EQ(RestoreRegistryKeyTree(kPath, saved), ERROR_SUCCESS);
    EXPECT_EQ(Listing(ReadRegistryKeyTree(kPath)), Listing(saved));
}

TEST_F(SavedKey, AKeyThatWasNotThereIsNotThereAfterwards) {
    const SavedRegistryKey missing = ReadRegistryKeyTree(kPath);
    EXPECT_FALSE(missing.exists);
    const DWORD number = 1;
    Write(L"\\Sub", L"Made", REG_DWORD, &number, sizeof(number));
    EXPECT_EQ(RestoreRegistryKeyTree(kPath, missing), ERROR_SUCCESS);
    RegistryKey key;
    EXPECT_EQ(OpenRegistryKey(HKEY_CURRENT_USER, kKey, KEY_READ, key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RestoreRegistryKeyTree(kPath, missing), ERROR_SUCCESS);
}

}  // namespace
