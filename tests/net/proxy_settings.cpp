#include "tests/net/proxy_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "common/text_conversion.h"

std::wstring ProxyVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? Utf8ToWide(value) : std::wstring();
}

void SetProxySettings(DWORD enable, const std::wstring& server, const std::wstring& bypass) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings", 0,
                              nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, L"ProxyEnable", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&enable), sizeof(enable));
    for (const auto& [name, text] : {std::pair{L"ProxyServer", &server}, std::pair{L"ProxyOverride", &bypass}}) {
        RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text->c_str()),
                       static_cast<DWORD>((text->size() + 1) * sizeof(wchar_t)));
    }
    RegCloseKey(key);
}
