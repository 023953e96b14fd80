#include "system/saved_registry_key.h"

#include "common/result_codes.h"
#include "system/registry_access.h"
#include "system/registry_key.h"

namespace {

void ReadValues(HKEY key, SavedRegistryKey& saved) {
    DWORD maxName = 0;
    DWORD maxData = 0;
    RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &maxName, &maxData, nullptr,
                     nullptr);
    std::wstring name(maxName + 1, L'\0');
    std::vector<BYTE> data(maxData);
    for (DWORD i = 0;; ++i) {
        DWORD nameLength = maxName + 1;
        DWORD dataLength = maxData;
        SavedRegistryValue value;
        if (RegEnumValueW(key, i, name.data(), &nameLength, nullptr, &value.type, data.data(), &dataLength) !=
            ERROR_SUCCESS) {
            break;
        }
        value.name.assign(name.data(), nameLength);
        value.data.assign(data.begin(), data.begin() + dataLength);
        saved.values.push_back(std::move(value));
    }
}

std::vector<std::wstring> SubkeyNames(HKEY key) {
    std::vector<std::wstring> names;
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        DWORD length = 256;
        if (RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
            break;
        }
        names.emplace_back(name, length);
    }
    return names;
}

int32_t WriteTree(HKEY root, const std::wstring& subkey, const SavedRegistryKey& saved) {
    RegistryKey key;
    if (const LSTATUS created = CreateRegistryKey(root, subkey, key); created != ERROR_SUCCESS) {
        return created;
    }
    for (const SavedRegistryValue& value : saved.values) {
        const LSTATUS set = RegSetValueExW(key.Get(), value.name.c_str(), 0, value.type, value.data.data(),
                                           static_cast<DWORD>(value.data.size()));
        if (set != ERROR_SUCCESS) {
            return set;
        }
    }
    for (const auto& [name, child] : saved.subkeys) {
        if (const int32_t written = WriteTree(root, subkey + L"\\" + name, child); written != RESULT_SUCCESS) {
            return written;
        }
    }
    return RESULT_SUCCESS;
}

SavedRegistryKey ReadTree(HKEY root, const std::wstring& subkey) {
    SavedRegistryKey saved;
    RegistryKey key;
    if (OpenRegistryKey(root, subkey, KEY_READ, key) != ERROR_SUCCESS) {
        return saved;
    }
    saved.exists = true;
    ReadValues(key.Get(), saved);
    for (const std::wstring& name : SubkeyNames(key.Get())) {
        saved.subkeys.emplace_back(name, ReadTree(root, subkey + L"\\" + name));
    }
    return saved;
}

}  // namespace

SavedRegistryKey ReadRegistryKeyTree(const std::wstring& keyPath) {
    const ResolvedRegistryPath path = ResolveRegistryPath(keyPath);
    return path.root == nullptr ? SavedRegistryKey() : ReadTree(path.root, path.subkey);
}

int32_t RestoreRegistryKeyTree(const std::wstring& keyPath, const SavedRegistryKey& saved) {
    const ResolvedRegistryPath path = ResolveRegistryPath(keyPath);
    if (path.root == nullptr) {
        return ERROR_FILE_NOT_FOUND;
    }
    const HKEY root = path.root;
    const std::wstring& subkey = path.subkey;
    const size_t separator = subkey.find_last_of(L'\\');
    const std::wstring parentPath = separator == std::wstring::npos ? L"" : subkey.substr(0, separator);
    const std::wstring name = subkey.substr(separator == std::wstring::npos ? 0 : separator + 1);
    RegistryKey parent;
    const LSTATUS opened = OpenRegistryKey(root, parentPath, KEY_ALL_ACCESS, parent);
    if (opened == ERROR_SUCCESS) {
        const LSTATUS deleted = RegDeleteTreeW(parent.Get(), name.c_str());
        if (deleted != ERROR_SUCCESS && deleted != ERROR_FILE_NOT_FOUND) {
            return deleted;
        }
    } else if (opened != ERROR_FILE_NOT_FOUND) {
        return opened;
    }
    return saved.exists ? WriteTree(root, subkey, saved) : RESULT_SUCCESS;
}
